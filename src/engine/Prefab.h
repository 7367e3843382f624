// Finds prefab files by name for one load, parses each once and refuses prefabs that contain themselves.
#pragma once

#include "engine/SceneFile.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qf {

class PrefabLibrary {
public:
    // Folders searched in order for "<name>.json" (a bundle's prefabs before the game's).
    explicit PrefabLibrary(std::vector<std::filesystem::path> dirs);

    // The parsed, fully expanded prefab. Throws SceneError for a missing file, a broken file
    // or a cycle; usedBy/usedAt say who placed it, for the message.
    const SceneDoc& get(const std::string& name, const std::string& usedBy, const std::string& usedAt);
    std::filesystem::path find(const std::string& name) const;
    // A file name inside the folders: no path separator, no leading dot, no control character.
    static bool validName(const std::string& name);
    const std::vector<std::filesystem::path>& dirs() const { return dirs_; }

private:
    std::vector<std::filesystem::path> dirs_;
    std::map<std::string, std::unique_ptr<SceneDoc>> cache_;
    std::vector<std::string> loading_; // prefabs being parsed, outermost first
};

} // namespace qf
