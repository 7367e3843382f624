#include "engine/Input.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/TapHandler.h"

#include <cmath>

namespace qf {

namespace {

bool catchesTaps(const GameObject& o) {
    for (auto& c : o.components())
        if (auto* img = dynamic_cast<const Image*>(c.get()); img && img->raycastTarget && img->enabled() && !img->isDestroyed())
            return true;
    return false;
}

// Later siblings and deeper children are drawn on top, so they are tried first.
GameObject* hitIn(GameObject& o, Vec2 p) {
    if (!o.activeSelf() || o.destroyed()) return nullptr;
    for (int i = o.childCount() - 1; i >= 0; --i)
        if (GameObject* h = hitIn(*o.child(i), p)) return h;
    return catchesTaps(o) && Input::contains(o, p) ? &o : nullptr;
}

Button* firstButton(const GameObject& o) {
    for (auto& c : o.components())
        if (auto* b = dynamic_cast<Button*>(c.get()); b && b->isActiveAndEnabled()) return b;
    return nullptr;
}

} // namespace

void Input::tap(Vec2 logicalPos) { queued_.push_back(logicalPos); }

void Input::tapObject(const GameObject* object) {
    if (object) tap(object->transform().position());
}

bool Input::contains(const GameObject& object, Vec2 p) {
    const Transform& t = object.transform();
    Vec2 s = t.lossyScale();
    if (s.x == 0.0f || s.y == 0.0f) return false; // collapsed: nothing to hit
    Vec2 local = t.inverseTransformPoint(p);
    return std::fabs(local.x) <= object.size.x * 0.5f && std::fabs(local.y) <= object.size.y * 0.5f;
}

GameObject* Input::hitTest(Vec2 p) const {
    auto& roots = engine_.roots();
    for (size_t i = roots.size(); i-- > 0;)
        if (GameObject* h = hitIn(*roots[i], p)) return h;
    return nullptr;
}

void Input::deliver(Vec2 pos) {
    // The hit object takes the tap; when it handles nothing, the nearest parent that does.
    // Either way nothing underneath sees it.
    for (GameObject* o = hitTest(pos); o; o = o->parent()) {
        if (!o->handlesTaps()) continue;
        if (Button* b = firstButton(*o)) {
            if (b->interactable) b->onClick.invoke();
            return;
        }
        std::vector<Component*> handlers;
        for (auto& c : o->components())
            if (dynamic_cast<TapHandler*>(c.get()) && c->isActiveAndEnabled()) handlers.push_back(c.get());
        if (handlers.empty()) continue;
        // A handler may switch off or destroy the others; those miss this tap.
        Ref<GameObject> self(o);
        for (Component* c : handlers) {
            if (!self) return;
            if (c->isActiveAndEnabled()) dynamic_cast<TapHandler*>(c)->onPointerClick();
        }
        return;
    }
}

void Input::wheel(float notches) { wheelQueued_ += notches; }

void Input::drag(Vec2 delta) {
    dragQueued_.x += delta.x;
    dragQueued_.y += delta.y;
}

void Input::pressBack() { backPressQueued_ = true; }

void Input::setBackHeld(bool held) { backHeldByDevice_ = held; }

void Input::dispatch() {
    bool now = backHeldByDevice_ || backPressQueued_;
    backDown_ = (now && !backWasHeld_) || backPressQueued_;
    backHeld_ = now;
    backPressQueued_ = false;
    wheel_ = wheelQueued_;
    drag_ = dragQueued_;
    wheelQueued_ = 0.0f;
    dragQueued_ = {};

    // Taps queued by handlers during delivery wait for the next frame.
    auto taps = std::move(queued_);
    queued_.clear();
    for (Vec2 p : taps) deliver(p);
}

void Input::endFrame() {
    // A press has come back up by now; a held key stays down.
    backDown_ = false;
    backWasHeld_ = backHeldByDevice_;
    backHeld_ = backHeldByDevice_;
    wheel_ = 0.0f;
    drag_ = {};
}

} // namespace qf
