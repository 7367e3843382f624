// The engine instance: scene roots, the frame loop and the services every component reaches.
#pragma once

#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/PreferenceStore.h"
#include "engine/WallClock.h"
#include "engine/Random.h"
#include "engine/Time.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace qf {

class Input;
class RoutineScheduler;
class SceneManager;
class SpriteLibrary;
class TextResources;
class TweenManager;

struct EngineConfig {
    uint64_t seed = 1;
    std::filesystem::path dataDir = QF_DATA_DIR;
    // Null: an in-memory store, a recording platform, a manual wall clock.
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<WallClock> clock;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return time_; }
    Random& random() { return random_; }
    WallClock& clock() { return *clock_; }
    Platform& platform() { return *platform_; }
    PreferenceStore& prefs() { return *prefs_; }
    TextResources& resources() { return *resources_; }
    SpriteLibrary& sprites() { return *sprites_; }
    const SpriteLibrary& sprites() const { return *sprites_; }
    RoutineScheduler& routines() { return *routines_; }
    TweenManager& tweens() { return *tweens_; }
    Input& input() { return *input_; }
    SceneManager& scenes() { return *scenes_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Replaces a service (tests inject recording or manual ones).
    void setPlatform(std::unique_ptr<Platform> p);
    void setClock(std::unique_ptr<WallClock> c);
    void setPrefs(std::unique_ptr<PreferenceStore> p);

    // A new object at the end of parent's children, or a new scene root.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // Takes effect at the end of the frame; routines and tweens of the object go without callbacks.
    void destroy(GameObject* object);
    void destroy(Component* component);
    // Copies an object tree with its components' fields; refs into the tree point at the copies.
    GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // Object by path of names from a root ("Canvas/Dialog/Ok").
    GameObject* find(std::string_view path) const;
    std::vector<GameObject*> findWithTag(std::string_view tag) const;

    // While held (nested), new components wait for awake until the hold ends; then every
    // awake runs before any start. Scene loading uses it.
    void holdAwake();
    void releaseAwake();

    // One frame: input, starts and updates in creation order, routines, tweens, scene loading,
    // destruction, save.
    void step(double dtSeconds);
    // Destroys every non-persistent root now (scene change).
    void clearScene();
    // The same without the save: a scene switch saves once the new scene is in.
    void destroyScene();
    // True while end-of-frame destruction runs its hooks.
    bool destroying() const { return flushing_; }
    void applicationPause(bool paused);
    void applicationQuit();

    // Internal hooks for GameObject and Component.
    void componentAttached(Component* c);
    void objectActivated(GameObject* o);
    void objectDeactivated(GameObject* o);
    void takeRoot(std::unique_ptr<GameObject> o);
    std::unique_ptr<GameObject> releaseRoot(GameObject* o);
    int rootIndex(const GameObject* o) const;
    void setRootIndex(GameObject* o, int index);
    void runAwake(Component* c);
    void runEnable(Component* c);
    void runDisable(Component* c);
    void forgetComponent(Component* c);

private:
    template <class F>
    void guarded(Component* c, const char* hook, F&& f);
    void flushDestroyed();
    void destroyNow(GameObject* o);
    void runStarts();
    void queueAwake(Component* c);

    std::filesystem::path dataDir_;
    Time time_;
    Random random_;
    std::unique_ptr<WallClock> clock_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<TextResources> resources_;
    std::unique_ptr<SpriteLibrary> sprites_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<SceneManager> scenes_;

    std::vector<std::unique_ptr<GameObject>> roots_;
    // Live components in creation order; destroyed ones are nulled and compacted after the frame.
    std::vector<Component*> components_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> pendingAwake_;
    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    std::unordered_set<const GameObject*> freedThisFlush_;
    bool flushing_ = false;
    size_t deadSlots_ = 0; // nulled entries of components_, compacted when they are many
    unsigned long long nextOrder_ = 1;
    int awakeHold_ = 0;
    bool inFrame_ = false;
};

} // namespace qf
