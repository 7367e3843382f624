/*
 * Gives a component access to its owning object and turns changes of the enabled flag into
 * lifecycle calls on the engine.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace qf {

Transform& Component::transform() const { return gameObject_->transform(); }


// Zero when detached keeps getComponent's loop from reaching objectComponent, which uses
// gameObject_ unchecked.
size_t Component::objectComponentCount() const { return gameObject_ ? gameObject_->components().size() : 0; }

Component* Component::objectComponent(size_t i) const { return gameObject_->components()[i].get(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive object just the flag changes; no hook runs from here.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) return;
    if (on) {
        // Awake has to come before the first enable.
        if (!awoken_) engine().runAwake(this);
        engine().runEnable(this);
    } else {
        engine().runDisable(this);
    }
}

} // namespace qf
