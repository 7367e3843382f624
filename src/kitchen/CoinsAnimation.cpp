/*
 * Runs a coin pile through a cycle of being put out and collected. giveCoins shows the pile and
 * clears isClicked, which arms the tap again. The next tap sets the flag, hides the pile and
 * starts the particles and a sound. Sounds are skipped while no SoundManager exists.
 */
#include "kitchen/CoinsAnimation.h"

#include "engine/Animation.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ParticleEffect.h"
#include "shell/SoundManager.h"

namespace qf {

QF_REGISTER_COMPONENT(CoinsAnimation);

CoinsAnimation::CoinsAnimation() = default;
CoinsAnimation::~CoinsAnimation() = default;

void CoinsAnimation::giveCoins() {
    if (SoundManager::_instance) SoundManager::_instance->coinsThroughSound(1.0f);
    if (coins) coins->setActive(true);
    gameObject()->setActive(true);
    if (coinAnimation) coinAnimation->play();
    isClicked = false;
}

void CoinsAnimation::onPointerClick() {
    if (isClicked) return;
    isClicked = true;
    animateCoins();
}

// Does not look at isClicked, so a direct call repeats the burst; the once-only rule is kept by
// onPointerClick.
void CoinsAnimation::animateCoins() {
    if (coins) coins->setActive(false);
    if (coinsParticles) coinsParticles->gameObject()->setActive(true);
    if (SoundManager::_instance) SoundManager::_instance->coinsAddSound(1.0f);
}

Routine CoinsAnimation::runSoundOfCoins() {
    // Whole steps: a float counter losing 0.1 can land just above 0 and play an eleventh sound.
    for (int i = 0; i < 10; ++i) {
        // Looked up again on each pass, because the waits spread this loop over about a second.
        if (SoundManager::_instance) SoundManager::_instance->coinsAddSound(1.0f);
        co_await WaitForSeconds{0.1};
    }
}

void CoinsAnimation::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("coins", coins);
    v.field("coinAnimation", coinAnimation);
    v.field("isClicked", isClicked);
    v.field("coinsParticles", coinsParticles);
}

} // namespace qf
