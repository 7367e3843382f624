// A node of the scene tree: name, active flag, children in draw order, transform, size and components.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

class Engine;

class GameObject final : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    Engine& engine() const { return *engine_; }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }

    bool activeSelf() const { return active_; }
    // Kept up to date on every activation and reparent: the frame loop reads it per component.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    // Persistent objects survive scene changes (set on a root; a child moves with its root).
    bool persistent() const { return persistent_; }
    void setPersistent(bool on);

    // Off: this object's tap handlers ignore taps, and a tap that reaches it (from its own image or
    // a child's) goes on to its parent. An item on a plate or in flight is handled this way.
    bool handlesTaps() const { return handlesTaps_; }
    void setHandlesTaps(bool on) { handlesTaps_ = on; }

    // The rectangle drawn and hit-tested, centred on the position, before scale.
    Vec2 size{100.0f, 100.0f};

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }

    GameObject* parent() const { return parent_; }
    // Moves under a new parent (nullptr: a scene root), at the end of its children.
    void setParent(GameObject* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int index) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // First child is drawn first.
    int siblingIndex() const;
    void setSiblingIndex(int index); // clamped
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    // Child by path of names joined with "/".
    GameObject* find(std::string_view path) const;
    // Path of names from the scene root.
    std::string path() const;

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    Component* addComponent(std::unique_ptr<Component> c) { return attach(std::move(c)); }
    // By registered class name; nullptr when the class is unknown.
    Component* addComponent(std::string_view className);

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool destroyed() const { return destroyed_; }

private:
    friend class Engine;

    Component* attach(std::unique_ptr<Component> c);
    void propagateActive(bool wasActive);
    void refreshActiveInHierarchy();
    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        if (includeInactive || activeInHierarchy())
            for (auto* t : getComponents<T>()) out.push_back(t);
        for (auto& ch : children_) ch->collect<T>(out, includeInactive);
    }

    Engine* engine_;
    std::string name_;
    std::string tag_;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool handlesTaps_ = true;
    bool destroyed_ = false;
    bool dying_ = false; // its destruction hooks are running
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace qf
