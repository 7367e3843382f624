/*
 * Combines an object's local position, scale and rotation with those of its ancestors. World
 * values are worked out afresh on each call by recursing up the parent chain, so there is no cache
 * to invalidate, but the cost grows with depth. Without a parent, local and world values are the
 * same.
 */
#include "engine/Transform.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

#include <numbers>

namespace qf {

QF_REGISTER_COMPONENT(Transform);

namespace {
Vec2 rotate(Vec2 p, float degrees) {
    if (degrees == 0.0f) return p;
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

const Transform* parentTransform(const Transform& t) {
    GameObject* p = t.gameObject() ? t.gameObject()->parent() : nullptr;
    return p ? &p->transform() : nullptr;
}
} // namespace

Vec2 Transform::transformPoint(Vec2 local) const {
    // Scale, then rotate, then offset; the inverse undoes these in the opposite order. With scale
    // 2, rotation 90 and position (10, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (10,
    // 2).
    Vec2 p = rotate(local * localScale, localRotation) + localPosition;
    const Transform* parent = parentTransform(*this);
    return parent ? parent->transformPoint(p) : p;
}

Vec2 Transform::inverseTransformPoint(Vec2 world) const {
    const Transform* parent = parentTransform(*this);
    Vec2 p = parent ? parent->inverseTransformPoint(world) : world;
    p = rotate(p - localPosition, -localRotation);
    // An axis scaled to zero cannot be undone, so its coordinate comes back as 0 rather than from
    // a division by zero.
    return {localScale.x != 0.0f ? p.x / localScale.x : 0.0f, localScale.y != 0.0f ? p.y / localScale.y : 0.0f};
}

Vec2 Transform::position() const {
    const Transform* parent = parentTransform(*this);
    return parent ? parent->transformPoint(localPosition) : localPosition;
}

void Transform::setPosition(Vec2 world) {
    const Transform* parent = parentTransform(*this);
    localPosition = parent ? parent->inverseTransformPoint(world) : world;
}

// Multiplies axis by axis and ignores rotation, so it is only approximate below a rotated parent
// with uneven scale.
Vec2 Transform::lossyScale() const {
    const Transform* parent = parentTransform(*this);
    return parent ? parent->lossyScale() * localScale : localScale;
}

float Transform::rotation() const {
    const Transform* parent = parentTransform(*this);
    return parent ? parent->rotation() + localRotation : localRotation;
}

void Transform::visitFields(FieldVisitor& v) {
    v.field("localPosition", localPosition);
    v.field("localScale", localScale);
    v.field("localRotation", localRotation);
}

} // namespace qf
