/*
 * Keeps the scene tree consistent: who owns each node, whether it is effectively active, and where
 * it sits among its siblings. A parent owns its children through unique_ptr, and the engine holds
 * nodes without a parent. Changes to the active flag or the parent first update the cached flags
 * of the subtree and then tell the engine, once, if this node's effective state changed.
 */
#include "engine/GameObject.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"

#include <algorithm>

namespace qf {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

// Relies on the parent's cached flag being current, so it runs from the top down. When this node's
// result is unchanged, its descendants' inputs are too, and the walk stops there.
void GameObject::refreshActiveInHierarchy() {
    bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (auto& c : children_) c->refreshActiveInHierarchy();
}

void GameObject::setActive(bool on) {
    if (active_ == on) return;
    bool was = activeInHierarchy();
    active_ = on;
    refreshActiveInHierarchy();
    // Comes after the refresh, so the engine sees the new flags throughout the subtree.
    propagateActive(was);
}

void GameObject::propagateActive(bool wasActive) {
    bool now = activeInHierarchy();
    if (wasActive == now || destroyed_) return;
    if (now)
        engine_->objectActivated(this);
    else
        engine_->objectDeactivated(this);
}

void GameObject::setPersistent(bool on) { persistent_ = on; }

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

// Moves ownership between child lists or the engine's roots. The same parent is a no-op, so it
// does not move the object to the end. The transform must already be attached, because the world
// pose is read even when worldPositionStays is false.
void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Refuse cycles: the new parent may not sit below this object.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;

    bool was = activeInHierarchy();
    // Read before the move, since these values depend on the old parent chain.
    Vec2 worldPos = transform_->position();
    Vec2 worldScale = transform_->lossyScale();
    float worldRot = transform_->rotation();

    // Holds ownership while the object is in neither list; without it, erasing the old entry would
    // destroy the object.
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [&](auto& c) { return c.get() == this; });
        self = std::move(*it);
        sib.erase(it);
    } else {
        self = engine_->releaseRoot(this);
    }
    parent_ = newParent;
    if (newParent)
        newParent->children_.push_back(std::move(self));
    else
        engine_->takeRoot(std::move(self));
    refreshActiveInHierarchy();

    if (worldPositionStays) {
        transform_->setPosition(worldPos);
        // Divides out the new parent's scale: a world scale of 2 under a parent scaled by 4 gives
        // a local scale of 0.5. An axis where the parent's scale is 0 takes the world scale as it
        // is, avoiding a division by zero.
        Vec2 ps = newParent ? newParent->transform().lossyScale() : Vec2{1.0f, 1.0f};
        transform_->localScale = {ps.x != 0.0f ? worldScale.x / ps.x : worldScale.x,
                                  ps.y != 0.0f ? worldScale.y / ps.y : worldScale.y};
        transform_->localRotation = worldRot - (newParent ? newParent->transform().rotation() : 0.0f);
    }
    propagateActive(was);
}

int GameObject::siblingIndex() const {
    if (!parent_) return engine_->rootIndex(this);
    auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::setSiblingIndex(int index) {
    if (!parent_) {
        engine_->setRootIndex(this, index);
        return;
    }
    auto& sib = parent_->children_;
    int from = siblingIndex();
    // The list holds at least this object, so the upper bound is never negative. With 3 siblings,
    // an index of 9 becomes 2.
    int to = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (from == to) return;
    auto self = std::move(sib[static_cast<size_t>(from)]);
    // The target counts positions after the removal: moving A to 2 in A, B, C, D leaves B, C, D
    // and then gives B, C, A, D.
    sib.erase(sib.begin() + from);
    sib.insert(sib.begin() + to, std::move(self));
}

void GameObject::setAsLastSibling() { setSiblingIndex(parent_ ? parent_->childCount() : static_cast<int>(engine_->roots().size())); }

// Takes the first live child matching each name and never backtracks: if two children are called
// "a" and only the second has a "b", "a/b" gives null. An empty path returns this object.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name_ == part && !c->destroyed_) {
                next = c.get();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

Component* GameObject::addComponent(std::string_view className) {
    auto c = ComponentRegistry::get().create(className);
    return c ? attach(std::move(c)) : nullptr;
}

// Takes ownership and sets the back pointers before the engine is told, so the component already
// knows its object and engine by then. The first Transform attached becomes the object's
// transform; later ones do not replace it.
Component* GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->engine_ = engine_;
    if (auto* t = dynamic_cast<Transform*>(raw); t && !transform_) transform_ = t;
    components_.push_back(std::move(c));
    engine_->componentAttached(raw);
    return raw;
}

} // namespace qf
