// A curve of keys (time, value, tangents) evaluated between them; a tuning value set on the scene.
#pragma once

#include "engine/Fields.h"

#include <string_view>
#include <vector>

namespace qf {

class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
        bool operator==(const Key&) const = default;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);

    static AnimationCurve constant(float t0, float t1, float value);
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    // Flat at both ends, an S between.
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);

    // Keeps the keys sorted by time; a key at an existing time replaces it.
    void addKey(Key k);
    const std::vector<Key>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    // Value at a time (for a 0..1 curve, the fraction); clamps to the end keys outside them.
    // An empty curve reads 0.
    float evaluate(float t) const;

    // Lists the keys under one name, as four floats each, for cloning and scene files.
    void visit(FieldVisitor& v, std::string_view name);

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Key> keys_;
};

} // namespace qf
