// A scrollbar: a handle position 0..1 that scroll views and the map read and set.
#pragma once

#include "engine/Button.h"
#include "engine/Component.h"

namespace qf {

enum class ScrollDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Component {
    QF_COMPONENT(Scrollbar)
public:
    ScrollDirection direction = ScrollDirection::BottomToTop;
    float size = 0.2f; // handle length as a share of the track, 0..1
    // 0: slides freely; n > 1: the value snaps to n evenly spaced steps.
    int numberOfSteps = 0;
    bool interactable = true;

    Listeners<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to 0..1 (and snapped to the steps); listeners hear only a real change.
    void setValue(float v);
    void setValueWithoutNotify(float v);

    void visitFields(FieldVisitor& v) override;

private:
    float fit(float v) const;
    float value_ = 0.0f;
};

} // namespace qf
