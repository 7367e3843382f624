// A stored upgrade stage read as an index into a restaurant's look, icon or batch arrays.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace qf {

// A damaged or edited save can hold any number under a stage key; every array indexed by a
// stage goes through here, so the read never leaves the array.
class UpgradeStage {
public:
    // The stage stored under key (0 when absent), as the game reads it: not clamped.
    static int read(std::string_view key);
    // stage clamped into an array of count entries; -1 for an empty array.
    static int index(int stage, size_t count) {
        if (count == 0) return -1;
        return std::clamp(stage, 0, static_cast<int>(count) - 1);
    }
    // The entry for stage, clamped; a default value for an empty array.
    template <class T>
    static T pick(const std::vector<T>& entries, int stage) {
        const int i = index(stage, entries.size());
        return i < 0 ? T{} : entries[static_cast<size_t>(i)];
    }
};

} // namespace qf
