/*
 * Counts serves that follow each other inside a time window. Each doComboOn call adds a step if an
 * image is left, adds a random share of bonus coins and restarts the countdown. When the countdown
 * ends, endCombo clears the steps and images but keeps the coins earned.
 */
#include "kitchen/Combo.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "shell/SoundManager.h"

namespace qf {

QF_REGISTER_COMPONENT(Combo);

namespace {
constexpr const char* kWindowEnd = "comboWindowEnd";
}

Combo::Combo() = default;
Combo::~Combo() = default;

void Combo::start() { timeToIncrease = comboTimer; }

int Combo::doComboOn(int coins) {
    // The replaced countdown must never end the new window.
    circleTween_.kill(false);
    cancelInvoke(kWindowEnd);
    // With comboTimer 5 the first serve opens a 7 s window and the second a 9 s one. Once the
    // images are used up, a serve restarts the window without lengthening it.
    if (comboCounter < static_cast<int>(comboCounterImages.size())) {
        if (Image* img = comboCounterImages[static_cast<size_t>(comboCounter)].get()) img->setEnabled(true);
        ++comboCounter;
        timeToIncrease += 2.0f;
    }
    int r = comboCounter > 0 ? engine().random().range(0, comboCounter) : 0;
    comboCoins += r * coins;
    animateCircleOfCombo();
    // The first serve gives 0 and the second 1, so a single dish does not count as a combo.
    return comboCounter >= 2 ? comboCounter - 1 : 0;
}

int Combo::getComboCoins() const { return comboCoins; }

void Combo::animateCircleOfCombo() {
    if (SoundManager::_instance) SoundManager::_instance->comboActiveSound(0.3f);
    circleTween_.kill(false);
    cancelInvoke(kWindowEnd);
    if (animateCircle) {
        animateCircle->setFillAmount(1.0f);
        // The tween may outlast this component, so its callback holds a Ref and tests it.
        Ref<Combo> self(this);
        circleTween_ = engine().tweens().fill(*animateCircle, 0.0f, timeToIncrease).onComplete([self] {
            if (self) self->endCombo();
        });
    } else {
        // Without a circle the window still runs out on time.
        invoke(kWindowEnd, timeToIncrease, [this] { endCombo(); });
    }
}

void Combo::endCombo() {
    comboCounter = 0;
    timeToIncrease = comboTimer;
    for (auto& img : comboCounterImages)
        if (img) img->setEnabled(false);
}

void Combo::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("comboCounter", comboCounter);
    v.field("comboTimer", comboTimer);
    v.field("timeToIncrease", timeToIncrease);
    v.field("comboCoins", comboCoins);
    v.field("animateCircle", animateCircle);
    v.field("comboCounterImages", comboCounterImages);
}

} // namespace qf
