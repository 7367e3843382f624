// Base of every behaviour attached to a scene object, with the engine's lifecycle hooks.
#pragma once

#include "engine/Fields.h"
#include "engine/Object.h"

#include <functional>
#include <string>
#include <string_view>

namespace qf {

class Engine;
class GameObject;
class Routine;
class RoutineHandle;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    Engine& engine() const { return *engine_; }

    // The registered class name ("Table", "Image" ...); set by QF_COMPONENT.
    virtual const char* typeName() const { return "Component"; }

    // Every serialisable field, listed once per class; a derived class calls its base first.
    virtual void visitFields(FieldVisitor&) {}

    bool enabled() const { return enabled_; }
    bool isDestroyed() const { return destroyed_; }
    void setEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    bool is() const { return dynamic_cast<const T*>(this) != nullptr; }
    // A component of this object, usable with only this header included.
    template <class T>
    T* getComponent() const {
        for (size_t i = 0, n = objectComponentCount(); i < n; ++i) {
            Component* c = objectComponent(i);
            if (auto* t = dynamic_cast<T*>(c); t && !c->destroyed_) return t;
        }
        return nullptr;
    }

    // Lifecycle hooks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool) {}
    virtual void onApplicationQuit() {}

    // Resumable routines owned by this component (see Routine.h).
    RoutineHandle startCoroutine(Routine routine);
    void stopCoroutine(const RoutineHandle& handle);
    void stopAllCoroutines();

    // Delayed calls by name in scaled game time.
    void invoke(const std::string& name, float delay, std::function<void()> fn);
    // The same in unscaled time: it comes also while the time scale holds the game at 0.
    void invokeUnscaled(const std::string& name, float delay, std::function<void()> fn);
    void cancelInvoke(const std::string& name);
    void cancelInvoke();
    bool isInvoking(const std::string& name) const;

private:
    // The components of this object in order; none when detached.
    size_t objectComponentCount() const;
    Component* objectComponent(size_t i) const;

    friend class GameObject;
    friend class Engine;

    GameObject* gameObject_ = nullptr;
    Engine* engine_ = nullptr; // set with gameObject_; hooks reach the engine every frame
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; // onEnable ran without a matching onDisable
    bool destroyed_ = false;
    unsigned long long order_ = 0; // creation order, for update
    size_t slot_ = static_cast<size_t>(-1); // index in the engine's update list
    // Places in the engine's waiting lists, so forgetting a component costs nothing per list entry.
    size_t startSlot_ = static_cast<size_t>(-1);
    size_t awakeSlot_ = static_cast<size_t>(-1);
};

} // namespace qf

// Gives a component class its registered name and a factory for scene files and cloning.
// Use QF_COMPONENT(Name) inside the class body and QF_REGISTER_COMPONENT(Name) in its .cpp.
#define QF_COMPONENT(Class)                                                                \
public:                                                                                    \
    static constexpr const char* staticTypeName() { return #Class; }                       \
    const char* typeName() const override { return #Class; }                               \
                                                                                           \
private:
