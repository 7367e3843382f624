/*
 * Implements the image's clamped fill, its sizing from the sprite's art, and the list of fields
 * that visitors read or write.
 */
#include "engine/Image.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/SpriteLibrary.h"

#include <algorithm>

namespace qf {

QF_REGISTER_COMPONENT(Image);

void Image::setFillAmount(float f) {
    // NaN would slip through clamp and stick; treat it as empty.
    fillAmount_ = f == f ? std::clamp(f, 0.0f, 1.0f) : 0.0f;
}

void Image::setNativeSize() {
    if (!sprite || !gameObject()) return;
    // When the library has no size for the art, the object keeps its current size.
    if (auto size = engine().sprites().artSize(sprite->art)) gameObject()->size = *size;
}

void Image::visitFields(FieldVisitor& v) {
    v.field("sprite", sprite);
    v.field("color", color);
    // Goes through a local copy so that a value written by the visitor passes the setter's clamp:
    // 1.5 ends up as 1.
    float fill = fillAmount_;
    v.field("fillAmount", fill);
    setFillAmount(fill);
    v.field("fillMethod", fillMethod);
    v.field("fillOrigin", fillOrigin);
    v.field("fillClockwise", fillClockwise);
    v.field("raycastTarget", raycastTarget);
    v.field("preserveAspect", preserveAspect);
    v.field("sliced", sliced);
    v.field("sliceBorder", sliceBorder);
    v.field("sliceScale", sliceScale);
}

} // namespace qf
