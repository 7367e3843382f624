// Loads scenes by name from scene files and bundles, synchronously or spread over frames.
#pragma once

#include "engine/Ref.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

class Bundle;
class Engine;
class GameObject;
class SceneFile;

// What loadSceneAsync hands back; poll it once a frame.
class SceneLoadOperation {
public:
    const std::string& sceneName() const { return name_; }
    // 0 to 1; below 1 until the scene has replaced the current one.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Done without loading (unknown name, broken file, bundle unloaded); the old scene stays.
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }

private:
    friend class SceneManager;
    std::string name_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    std::string error_;
};

class SceneManager {
public:
    explicit SceneManager(Engine& e);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Builds the whole scene now. Called between frames it replaces the current scene at once;
    // called during a frame the switch comes at this frame's scene step (after routines and
    // tweens), so no object is destroyed under a running hook. False, with a logged error and
    // the current scene left running, for an unknown name or a broken file.
    bool loadScene(const std::string& name);
    // Parses in one frame, builds a slice of objects per frame, then switches; frames keep flowing.
    std::shared_ptr<const SceneLoadOperation> loadSceneAsync(const std::string& name);
    // A scene file by path (tools, tests); its name is the file's stem.
    bool loadSceneFile(const std::filesystem::path& file);

    // "" until the first load.
    const std::string& activeSceneName() const { return active_; }
    bool hasScene(const std::string& name) const;
    // Every loadable name: the game's scenes and those of registered bundles, sorted.
    std::vector<std::string> sceneNames() const;
    // The last load error, as logged.
    const std::string& lastError() const { return lastError_; }

    // Builds a scene or prefab and throws it away again: no hook runs. Throws SceneError.
    void checkScene(const std::string& name);
    void checkPrefab(const std::string& name);
    // A placed prefab, awake and in the scene; nullptr with a logged error when it fails.
    GameObject* instantiatePrefab(const std::string& name, GameObject* parent = nullptr);

    // The current scene (every non-persistent root) as a scene document. Throws SceneError.
    nlohmann::ordered_json sceneJson() const;
    void saveScene(const std::filesystem::path& file) const;

    // A bundle folder under a slot; a slot already holding one is unloaded first. Null, with
    // a logged error, when the folder is no bundle.
    const Bundle* registerBundle(int slot, const std::filesystem::path& folder);
    const Bundle* bundle(int slot) const;
    // Scene names of the slot's bundle; empty for an empty slot.
    std::vector<std::string> bundleScenes(int slot) const;
    // Destroys (at the end of the frame) every object loaded from the slot's bundle, fails its
    // pending loads and frees the slot. An empty slot is skipped.
    void unloadBundle(int slot);
    // The image file of a sprite's art, from the bundles first and then the game's sprites.
    std::filesystem::path spriteFile(std::string_view art) const;

    // Objects built per frame by an asynchronous load.
    void setObjectsPerFrame(size_t n) { perFrame_ = n > 0 ? n : 1; }

    // Advances an asynchronous load; called once per frame by the engine.
    void update();

private:
    struct Source {
        std::filesystem::path file;
        int slot = -1;
        std::vector<std::filesystem::path> prefabDirs;
    };
    struct Ready {
        std::unique_ptr<SceneFile> file;
        std::string name;
        int slot = -1;
    };
    enum class Phase { Parse, Build, Activate };
    struct Job {
        std::shared_ptr<SceneLoadOperation> op;
        Source source;
        std::unique_ptr<SceneFile> file;
        Phase phase = Phase::Parse;
    };

    std::optional<Source> findScene(const std::string& name) const;
    std::unique_ptr<SceneFile> parse(const Source& s) const;
    std::unique_ptr<SceneFile> parsePrefab(const std::string& name, int* slot) const;
    bool loadFrom(const Source& s, const std::string& name);
    void activate(Ready r);
    void advance(Job& j);
    bool deferSwap() const;
    std::vector<std::filesystem::path> prefabDirs(int slot) const;
    std::string report(std::string message);

    Engine& engine_;
    std::string active_;
    std::string lastError_;
    std::map<int, std::unique_ptr<Bundle>> bundles_;
    std::map<int, std::vector<Ref<GameObject>>> bundleObjects_;
    mutable std::unique_ptr<Bundle> dataSprites_;
    std::optional<Ready> pendingSwap_;
    std::deque<Job> jobs_;
    size_t perFrame_ = 250;
    uint64_t lastFrame_ = 0; // frame of the last scene step: a different count means "inside a frame"
    bool busy_ = false;      // switching scenes: loads asked for now wait for the next step
};

} // namespace qf
