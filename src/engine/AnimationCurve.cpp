/*
 * Turns timed keys into a continuous value. The constructor, the shape builders and the reload in
 * visit all go through addKey, which keeps the keys sorted with one per time, and evaluate relies
 * on that order for its binary search.
 */
#include "engine/AnimationCurve.h"

#include <algorithm>

namespace qf {

AnimationCurve::AnimationCurve(std::vector<Key> keys) {
    for (auto& k : keys) addKey(k);
}

AnimationCurve AnimationCurve::constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so the slope falls back to 0; addKey then keeps just the
    // second key.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

void AnimationCurve::addKey(Key k) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), k.time, [](const Key& a, float t) { return a.time < t; });
    if (at != keys_.end() && at->time == k.time)
        *at = k;
    else
        keys_.insert(at, k);
}

float AnimationCurve::evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // For a t strictly between the end keys, hi is the first later key and hi - 1 the one at or
    // before t.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Key& k) { return x < k.time; });
    const Key& b = *hi;
    const Key& a = *(hi - 1);
    float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // Cubic Hermite between the two keys, tangents in value per second.
    float s = (t - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are per second while s runs 0..1, so span rescales them. For easeInOut(0, 0, 1, 10)
    // at 0.25, h01 is 0.15625 and the result 1.5625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void AnimationCurve::visit(FieldVisitor& v, std::string_view name) {
    std::vector<float> flat;
    flat.reserve(keys_.size() * 4);
    for (auto& k : keys_) flat.insert(flat.end(), {k.time, k.value, k.inTangent, k.outTangent});
    v.field(name, flat);
    // The visitor may have rewritten flat, so the keys are rebuilt from it; fewer than four
    // leftover floats are dropped.
    keys_.clear();
    for (size_t i = 0; i + 3 < flat.size(); i += 4) addKey({flat[i], flat[i + 1], flat[i + 2], flat[i + 3]});
}

} // namespace qf
