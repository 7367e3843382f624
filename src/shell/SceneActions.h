// Public operations of the game's components by name, so scene files can bind buttons to them.
#pragma once

#include "engine/Component.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

class GameObject;

// The one argument a binding passes (a dialog, a price, an address, an action number).
struct ActionArgs {
    int number = 0;
    std::string text;
    GameObject* object = nullptr;
};

class SceneActions {
public:
    using Fn = std::function<void(Component&, const ActionArgs&)>;

    static SceneActions& get();

    template <class T>
    void add(std::string action, std::function<void(T&, const ActionArgs&)> fn) {
        entries_[std::move(action)].push_back(
            {[](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
             [fn = std::move(fn)](Component& c, const ActionArgs& a) { fn(static_cast<T&>(c), a); }});
    }
    // The entry of the action for target's class (or a base of it), or null.
    const Fn* find(const Component& target, std::string_view action) const;
    bool invoke(Component& target, std::string_view action, const ActionArgs& args) const;

private:
    struct Entry {
        bool (*accepts)(const Component&);
        Fn fn;
    };
    std::map<std::string, std::vector<Entry>, std::less<>> entries_;
};

} // namespace qf
