/*
 * Keeps a scrollbar's value in range and on its steps by sending each write, from setters or from
 * field visits, through fit. Only setValue notifies listeners.
 */
#include "engine/Scrollbar.h"

#include "engine/ComponentRegistry.h"

#include <algorithm>
#include <cmath>

namespace qf {

QF_REGISTER_COMPONENT(Scrollbar);

float Scrollbar::fit(float v) const {
    // NaN is the one value unequal to itself, and clamp would let it through.
    if (v != v) v = 0.0f;
    v = std::clamp(v, 0.0f, 1.0f);
    if (numberOfSteps > 1) {
        // With 5 steps n is 4, so 0.3 becomes round(1.2) / 4 = 0.25.
        float n = static_cast<float>(numberOfSteps - 1);
        v = std::round(v * n) / n;
    }
    return v;
}

void Scrollbar::setValue(float v) {
    float next = fit(v);
    if (next == value_) return;
    value_ = next;
    onValueChanged.invoke(value_);
}

void Scrollbar::setValueWithoutNotify(float v) { value_ = fit(v); }

void Scrollbar::visitFields(FieldVisitor& v) {
    v.field("direction", direction);
    v.field("size", size);
    size = std::clamp(size, 0.0f, 1.0f);
    v.field("numberOfSteps", numberOfSteps);
    v.field("interactable", interactable);
    // Visited after numberOfSteps, so a loaded value snaps to the loaded steps.
    float value = value_;
    v.field("value", value);
    value_ = fit(value);
}

} // namespace qf
