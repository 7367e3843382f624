// A coin pile the scene can put out; the first tap collects it with a burst and its sounds.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TapHandler.h"

namespace qf {

class Animation;
class GameObject;
class ParticleEffect;

class CoinsAnimation : public Component, public TapHandler {
    QF_COMPONENT(CoinsAnimation)
public:
    CoinsAnimation();
    ~CoinsAnimation() override;

    Ref<GameObject> coins;
    Ref<Animation> coinAnimation;
    bool isClicked = false;
    Ref<ParticleEffect> coinsParticles;

    void giveCoins();
    void onPointerClick() override;
    void animateCoins();
    // Ten coin sounds, 0.1 s apart.
    Routine runSoundOfCoins();

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
