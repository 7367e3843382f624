// Position, scale and rotation of a scene object; the target of its move, scale and rotate tweens.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace qf {

class Transform final : public Component {
    QF_COMPONENT(Transform)
public:
    Vec2 localPosition;
    Vec2 localScale{1.0f, 1.0f};
    float localRotation = 0.0f; // degrees about z

    // World values, through every parent.
    Vec2 position() const;
    void setPosition(Vec2 world);
    Vec2 lossyScale() const;
    float rotation() const;

    // Maps a point of this object's local space to world space, and back.
    Vec2 transformPoint(Vec2 local) const;
    Vec2 inverseTransformPoint(Vec2 world) const;

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
