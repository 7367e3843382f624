// Reads scene JSON into inactive objects outside the scene, and writes live objects back as JSON.
#pragma once

#include "engine/Math.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

class Engine;
class GameObject;
class PrefabLibrary;
class RefBase;

// A scene or prefab file that cannot be loaded, saying where: file, object path and field.
struct SceneError : std::runtime_error {
    SceneError(std::string file, std::string objectPath, std::string field, std::string detail);
    std::string file;
    std::string objectPath;
    std::string field;
    std::string detail;
};

// What a file says about one object, with prefab instances already expanded. Every part
// remembers the scope it was written in: the file for errors, the tree for its paths.
struct FieldDef {
    std::string name;
    nlohmann::ordered_json value;
    int scope = 0;
};

struct ComponentDef {
    std::string className;
    bool enabled = true;
    std::vector<FieldDef> fields;
    int scope = 0;
};

struct ObjectDef {
    std::string name;
    bool active = true;
    std::string tag;
    Vec2 size{100.0f, 100.0f};
    Vec2 position;
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;
    std::vector<ComponentDef> components;
    std::vector<ObjectDef> children;
    // A placed prefab's root opens the scope of that prefab's paths (and of the prefab it varies).
    std::vector<int> opensScopes;
};

// Scope 0 is the file itself (paths start at its roots); each placed prefab adds one whose
// paths start at the prefab's root, named as in the prefab file.
struct DefScope {
    std::string file;
    std::string rootName;
};

struct SceneDoc {
    std::vector<ObjectDef> roots;
    std::vector<DefScope> scopes;
    // What it expands to, placed prefabs included, for the limits of one load.
    size_t objects = 0;
    size_t bytes = 0;
    int depth = 0;
};

class SceneFile {
public:
    // Limits of one load, prefabs expanded, so hostile files fail fast in bounded memory.
    static constexpr int maxObjectDepth = 64;
    static constexpr int maxPrefabDepth = 16;
    static constexpr size_t maxObjects = 100000;
    static constexpr size_t maxBytes = size_t(16) << 20;
    static constexpr size_t maxOverrides = 1000;

    // Parses a scene document ({"objects": [...]}); prefabs come from the library. Throws SceneError.
    static SceneDoc parseScene(std::string_view text, const std::string& file, PrefabLibrary& prefabs);
    // Parses a prefab document (one object); its scope 0 is the prefab itself.
    static SceneDoc parsePrefab(std::string_view text, const std::string& file, PrefabLibrary& prefabs);
    static std::string readFile(const std::filesystem::path& file);

    SceneFile(Engine& engine, SceneDoc doc);
    ~SceneFile(); // discards whatever was built and not handed over
    SceneFile(const SceneFile&) = delete;
    SceneFile& operator=(const SceneFile&) = delete;

    size_t objectCount() const { return order_.size(); }
    size_t builtCount() const { return built_.size(); }
    // Builds up to maxObjects more objects, inactive and outside the scene, fields set but
    // references not yet; true once every object exists. Throws SceneError.
    bool build(size_t maxObjects);
    // Sets every reference, now that the whole tree exists. Throws SceneError.
    void resolve();
    // Moves the built roots under parent (nullptr: scene roots) with their own active flags;
    // awakes follow the engine's rules (hold them to run all before any start).
    std::vector<GameObject*> handOver(GameObject* parent);
    // Frees the built objects. No hook ran on them, so none runs now.
    void discard();
    // Frees them without telling the engine (the engine is being torn down).
    void abandon();

    // Writes roots (and everything below) as a scene document; references must stay inside.
    static nlohmann::ordered_json writeScene(const std::vector<GameObject*>& roots);
    // Writes one object tree as a prefab document; references must stay inside it.
    static nlohmann::ordered_json writePrefab(GameObject& root);

private:
    struct Item {
        const ObjectDef* def;
        int parent; // index into built_, -1 for a root
    };
    struct PendingRef {
        RefBase* ref;
        const nlohmann::ordered_json* value;
        int scope;
        GameObject* owner;
        std::string field;
    };

    void buildOne(const Item& item);
    GameObject* findInScope(int scope, std::string_view path) const;
    std::string pathOf(const GameObject* g) const;
    [[noreturn]] void fail(int scope, const GameObject* g, const std::string& field, const std::string& detail) const;

    Engine& engine_;
    SceneDoc doc_;
    std::unique_ptr<GameObject> holder_; // inactive, never a scene root: staged roots hang here
    std::vector<Item> order_;
    std::vector<GameObject*> built_;
    std::vector<GameObject*> scopeRoots_;
    std::vector<PendingRef> refs_;
};

} // namespace qf
