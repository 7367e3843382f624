// Component classes by name, for scene files, cloning and the routing tables' class tests.
#pragma once

#include "engine/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Component>()> create;
        // True when the component is of this class or derives from it.
        bool (*isA)(const Component*) = nullptr;
    };

    static ComponentRegistry& get();

    void add(Entry e);
    const Entry* find(std::string_view name) const;
    // False for an unregistered name, so a test that names a missing class never applies.
    bool isA(const Component* c, std::string_view className) const;
    std::unique_ptr<Component> create(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Entry, std::less<>> entries_;
};

template <class T>
struct ComponentRegistration {
    ComponentRegistration() {
        ComponentRegistry::get().add({T::staticTypeName(),
                                      [] { return std::unique_ptr<Component>(new T()); },
                                      [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }});
    }
};

} // namespace qf

#define QF_REGISTER_COMPONENT(Class) \
    static const ::qf::ComponentRegistration<Class> qf_registration_##Class {}
