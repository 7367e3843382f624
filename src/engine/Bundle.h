// A folder of scenes, prefabs and sprites registered under a slot; downloaded restaurants come as these.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

// Laid out like the game's data folder: scenes/<name>.json, prefabs/<name>.json, sprites/<art>.<ext>.
// The listing is taken when the bundle is opened, as a loaded bundle does not change.
class Bundle {
public:
    // Null (and *error says why) when the folder is missing or holds no scenes folder.
    static std::unique_ptr<Bundle> open(int slot, const std::filesystem::path& folder, std::string* error = nullptr);

    int slot() const { return slot_; }
    const std::filesystem::path& folder() const { return folder_; }

    // Scene names, sorted.
    const std::vector<std::string>& sceneNames() const { return scenes_; }
    bool hasScene(std::string_view name) const;
    std::filesystem::path sceneFile(std::string_view name) const;
    std::filesystem::path prefabDir() const { return folder_ / "prefabs"; }

    // Sprite art names (file names without extension), sorted.
    const std::vector<std::string>& spriteNames() const { return sprites_; }
    // Empty when the bundle holds no such sprite.
    std::filesystem::path spriteFile(std::string_view art) const;

private:
    Bundle(int slot, std::filesystem::path folder) : slot_(slot), folder_(std::move(folder)) {}

    int slot_;
    std::filesystem::path folder_;
    std::vector<std::string> scenes_;
    std::vector<std::string> sprites_;
    std::vector<std::filesystem::path> spriteFiles_;
};

} // namespace qf
