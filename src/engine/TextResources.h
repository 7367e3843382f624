// Text resources by name from the game's data folder ("GameData", "Event 1" ...).
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qf {

struct ResourceError : std::runtime_error {
    using runtime_error::runtime_error;
};

class TextResources {
public:
    // The shipped resources: QF_DATA_DIR "/resources".
    static std::filesystem::path defaultDir();

    explicit TextResources(std::filesystem::path dir = defaultDir());

    // "<dir>/<name>.json", else "<dir>/<name>.txt"; the whole text, a leading UTF-8 BOM dropped.
    // Throws ResourceError naming the resource when it is missing, unreadable or badly named.
    std::string load(std::string_view name) const;
    bool exists(std::string_view name) const;

    const std::filesystem::path& dir() const { return dir_; }

private:
    // The file that serves name, or an empty path.
    std::filesystem::path find(std::string_view name) const;

    std::filesystem::path dir_;
};

} // namespace qf
