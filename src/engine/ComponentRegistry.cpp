/*
 * Maps class names to factories and class tests in one process-wide table, filled by the
 * registration objects and read by find, on which isA and create both build.
 */
#include "engine/ComponentRegistry.h"

namespace qf {

ComponentRegistry& ComponentRegistry::get() {
    // Built on first use, so static registrations in other source files can add to it whatever
    // their initialisation order.
    static ComponentRegistry registry;
    return registry;
}

// A repeated name replaces the earlier entry.
void ComponentRegistry::add(Entry e) {
    std::string name = e.name;
    entries_[name] = std::move(e);
}

const ComponentRegistry::Entry* ComponentRegistry::find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

bool ComponentRegistry::isA(const Component* c, std::string_view className) const {
    const Entry* e = find(className);
    return c && e && e->isA(c);
}

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) const {
    const Entry* e = find(name);
    return e ? e->create() : nullptr;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [k, v] : entries_) out.push_back(k);
    return out;
}

} // namespace qf
