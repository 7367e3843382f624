// Composite preference keys of the maps: parts joined without separators, numbers in decimal.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace qf::mapkeys {

inline void append(std::string& out, std::string_view part) { out += part; }
inline void append(std::string& out, const std::string& part) { out += part; }
inline void append(std::string& out, const char* part) { out += part; }
inline void append(std::string& out, int number) { out += std::to_string(number); }

template <class... Parts>
std::string join(const Parts&... parts) {
    std::string out;
    (append(out, parts), ...);
    return out;
}

// The "isAdded of" infix of the once-per-level reward flags.
inline constexpr std::string_view isAddedOf = "isAdded of";

} // namespace qf::mapkeys
