// A particle effect: plays while its object is active, for a duration or looping.
#pragma once

#include "engine/Component.h"

namespace qf {

class ParticleEffect : public Component {
    QF_COMPONENT(ParticleEffect)
public:
    float duration = 1.0f; // seconds of game time
    bool loop = true;
    // Starts on its own whenever the object becomes active.
    bool playOnAwake = true;
    // A one-shot effect (a sparkle on an unlock) hides its object when it has played.
    bool deactivateWhenDone = false;

    // Refused while the object is inactive; deactivation stops it.
    void play();
    void stop();
    bool isPlaying() const { return playing_ && isActiveAndEnabled(); }
    // Seconds since the last play.
    float elapsed() const { return elapsed_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void visitFields(FieldVisitor& v) override;

private:
    bool playing_ = false;
    float elapsed_ = 0.0f;
};

} // namespace qf
