// Every entry of the key and text table by name, for dumps and consistency checks.
#pragma once

#include <string>
#include <vector>

namespace qf {

// Array entries appear once per element as "name[i]"; int entries as their decimal text.
struct GameConstantEntry {
    std::string name;
    std::string text;
};

// Built once, in the table's order; checkForWatchVideo as it stood at the first call.
const std::vector<GameConstantEntry>& gameConstantEntries();

} // namespace qf
