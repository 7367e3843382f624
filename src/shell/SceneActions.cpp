/*
 * Finds an action by name, then by the target's type, and calls the match.
 */
#include "shell/SceneActions.h"

namespace qf {

// Created on the first call, so static initializers in other source files can register actions
// whatever order they run in.
SceneActions& SceneActions::get() {
    static SceneActions actions;
    return actions;
}

const SceneActions::Fn* SceneActions::find(const Component& target, std::string_view action) const {
    auto it = entries_.find(action);
    if (it == entries_.end()) return nullptr;
    // Entries are tried in registration order and the first one that accepts the target wins.
    for (auto& e : it->second)
        if (e.accepts(target)) return &e.fn;
    return nullptr;
}

bool SceneActions::invoke(Component& target, std::string_view action, const ActionArgs& args) const {
    const Fn* fn = find(target, action);
    if (!fn) return false;
    (*fn)(target, args);
    return true;
}

} // namespace qf
