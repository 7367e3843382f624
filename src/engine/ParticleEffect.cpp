/*
 * Tracks the playing state and the elapsed game time of an effect; enabling may start it, update
 * advances it, and disabling ends it.
 */
#include "engine/ParticleEffect.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"

namespace qf {

QF_REGISTER_COMPONENT(ParticleEffect);

void ParticleEffect::play() {
    if (!isActiveAndEnabled()) return;
    playing_ = true;
    elapsed_ = 0.0f;
}

void ParticleEffect::stop() { playing_ = false; }

void ParticleEffect::onEnable() {
    if (playOnAwake) play();
}

void ParticleEffect::onDisable() { playing_ = false; }

void ParticleEffect::update() {
    if (!playing_) return;
    elapsed_ += engine().time().deltaTime();
    // A looping effect ignores duration and runs until stopped or disabled, while elapsed_ keeps
    // growing.
    if (!loop && elapsed_ >= duration) {
        playing_ = false;
        // playing_ is already false when the object is deactivated.
        if (deactivateWhenDone) gameObject()->setActive(false);
    }
}

void ParticleEffect::visitFields(FieldVisitor& v) {
    v.field("duration", duration);
    v.field("loop", loop);
    v.field("playOnAwake", playOnAwake);
    v.field("deactivateWhenDone", deactivateWhenDone);
}

} // namespace qf
