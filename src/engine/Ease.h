// Easing curves for tweens: map a fraction 0..1 of a tween's time to a fraction of its way.
#pragma once

#include <cstdint>

namespace qf {

enum class Ease : uint8_t {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// Every curve gives exactly 0 at 0 and 1 at 1; back and elastic overshoot in between.
// Fractions outside 0..1 are clamped.
float evaluateEase(Ease ease, float t);

const char* easeName(Ease ease);

} // namespace qf
