/*
 * Computes easing curves by formula. evaluateEase settles the end points, then picks a curve; most
 * "out" and "in-out" forms are derived from an "in" function through out and inOut, while bounce
 * and elastic start from their "out" form and mirror it back. The helpers expect a fraction
 * strictly between 0 and 1 and do no range checks of their own.
 */
#include "engine/Ease.h"

#include <cmath>
#include <numbers>

namespace qf {

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float backOvershoot = 1.70158f;

// Four parabolas of equal steepness, each shifted to its own low point. They meet at 1: at t = 1/d
// the first gives n/(d*d) = 1, and the second gives 0.25 + 0.75 = 1. Changing n or d alone opens
// gaps between the arcs.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A decaying sine around 1. At t = 0 the sine is -1, so the result is 0; at t = 1 about 0.0005 of
// the swing is left, which the end check in evaluateEase hides.
float outElastic(float t) {
    constexpr float c = 2.0f * pi / 3.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c) + 1.0f;
}

// Runs the curve at double speed and half height, then its mirror image. With inQuad, 0.25 gives
// 0.125 and 0.75 gives 0.875; both halves meet at 0.5 for a curve with in(1) = 1.
float inOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float inQuad(float t) { return t * t; }
float inCubic(float t) { return t * t * t; }
float inQuart(float t) { return t * t * t * t; }
float inSine(float t) { return 1.0f - std::cos(t * pi * 0.5f); }
float inExpo(float t) { return std::pow(2.0f, 10.0f * t - 10.0f); }
// Needs t of at most 1, or the root's argument turns negative.
float inCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
// Negative while t is below backOvershoot / (backOvershoot + 1), about 0.63, which makes the pull
// backwards before the move.
float inBack(float t) { return t * t * ((backOvershoot + 1.0f) * t - backOvershoot); }
float inElastic(float t) { return 1.0f - outElastic(1.0f - t); }
float inBounce(float t) { return 1.0f - outBounce(1.0f - t); }

// "Out" is the mirror of "in": 1 - in(1 - t).
float out(float t, float (*in)(float)) { return 1.0f - in(1.0f - t); }

} // namespace

// NaN fails the first comparison too and gives 0.
float evaluateEase(Ease ease, float t) {
    // The end points are exact for every curve, so a finished tween lands on its value.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return inQuad(t);
    case Ease::OutQuad: return out(t, inQuad);
    case Ease::InOutQuad: return inOut(t, inQuad);
    case Ease::InCubic: return inCubic(t);
    case Ease::OutCubic: return out(t, inCubic);
    case Ease::InOutCubic: return inOut(t, inCubic);
    case Ease::InQuart: return inQuart(t);
    case Ease::OutQuart: return out(t, inQuart);
    case Ease::InOutQuart: return inOut(t, inQuart);
    case Ease::InSine: return inSine(t);
    case Ease::OutSine: return std::sin(t * pi * 0.5f);
    case Ease::InOutSine: return -(std::cos(pi * t) - 1.0f) * 0.5f;
    case Ease::InExpo: return inExpo(t);
    case Ease::OutExpo: return out(t, inExpo);
    case Ease::InOutExpo: return inOut(t, inExpo);
    case Ease::InCirc: return inCirc(t);
    case Ease::OutCirc: return out(t, inCirc);
    case Ease::InOutCirc: return inOut(t, inCirc);
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return out(t, inBack);
    // Not built with inOut, as it uses a larger overshoot, s. Both branches give 0.5 at u = 1.
    case Ease::InOutBack: {
        constexpr float s = backOvershoot * 1.525f;
        float u = 2.0f * t;
        if (u < 1.0f) return u * u * ((s + 1.0f) * u - s) * 0.5f;
        u -= 2.0f;
        return (u * u * ((s + 1.0f) * u + s) + 2.0f) * 0.5f;
    }
    case Ease::InElastic: return inElastic(t);
    case Ease::OutElastic: return outElastic(t);
    // The phase offset makes the sine -1 at t = 0.5, so both branches give 0.5 there.
    case Ease::InOutElastic: {
        constexpr float c = 2.0f * pi / 4.5f;
        float s = std::sin((20.0f * t - 11.125f) * c);
        return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * s) * 0.5f
                        : std::pow(2.0f, -20.0f * t + 10.0f) * s * 0.5f + 1.0f;
    }
    case Ease::InBounce: return inBounce(t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return inOut(t, inBounce);
    }
    // Reached only by a value that is not an enumerator; it then acts as linear.
    return t;
}

// The returned strings are literals, so callers may keep the pointer. A value outside the
// enumerators gives "?".
const char* easeName(Ease ease) {
    switch (ease) {
    case Ease::Linear: return "Linear";
    case Ease::InQuad: return "InQuad";
    case Ease::OutQuad: return "OutQuad";
    case Ease::InOutQuad: return "InOutQuad";
    case Ease::InCubic: return "InCubic";
    case Ease::OutCubic: return "OutCubic";
    case Ease::InOutCubic: return "InOutCubic";
    case Ease::InQuart: return "InQuart";
    case Ease::OutQuart: return "OutQuart";
    case Ease::InOutQuart: return "InOutQuart";
    case Ease::InSine: return "InSine";
    case Ease::OutSine: return "OutSine";
    case Ease::InOutSine: return "InOutSine";
    case Ease::InExpo: return "InExpo";
    case Ease::OutExpo: return "OutExpo";
    case Ease::InOutExpo: return "InOutExpo";
    case Ease::InCirc: return "InCirc";
    case Ease::OutCirc: return "OutCirc";
    case Ease::InOutCirc: return "InOutCirc";
    case Ease::InBack: return "InBack";
    case Ease::OutBack: return "OutBack";
    case Ease::InOutBack: return "InOutBack";
    case Ease::InElastic: return "InElastic";
    case Ease::OutElastic: return "OutElastic";
    case Ease::InOutElastic: return "InOutElastic";
    case Ease::InBounce: return "InBounce";
    case Ease::OutBounce: return "OutBounce";
    case Ease::InOutBounce: return "InOutBounce";
    }
    return "?";
}

} // namespace qf
