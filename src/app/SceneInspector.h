// What play scripts print about scene objects: one object, the whole tree, objects by name.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace qf {

class Engine;
class GameObject;

class SceneInspector {
public:
    // Active flags, place, size, text, sprite, fill and every component with its fields.
    static nlohmann::ordered_json describe(GameObject& object);
    // Every root and child with its active flag and component classes.
    static nlohmann::ordered_json tree(const Engine& engine);
    // Paths of every object (active or not) with this name, in tree order.
    static std::vector<std::string> find(const Engine& engine, std::string_view name);
    // Objects in the scene, active or not.
    static size_t count(const Engine& engine);
};

} // namespace qf
