// The combo display: serves in a row light counter images, lengthen the window and add bonus coins.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"

#include <vector>

namespace qf {

class Image;

class Combo : public Component {
    QF_COMPONENT(Combo)
public:
    Combo();
    ~Combo() override;

    // Steps in the current window; 0 while no combo runs.
    int comboCounter = 0;
    // Base window length in seconds.
    float comboTimer = 5.0f;
    // The current window: comboTimer plus 2 s per step.
    float timeToIncrease = 0.0f;
    // The job's bonus coins; only ever grows.
    int comboCoins = 0;
    // Countdown circle, drawn by its fill from 1 down to 0.
    Ref<Image> animateCircle;
    // One image per combo step; their number is the number of steps.
    std::vector<Ref<Image>> comboCounterImages;

    // One step for a serve worth coins; returns the combo number (0, then 1, 2 ...).
    int doComboOn(int coins);
    int getComboCoins() const;
    void animateCircleOfCombo();

    void start() override;
    void visitFields(FieldVisitor& v) override;

private:
    void endCombo();

    TweenHandle circleTween_;
};

} // namespace qf
