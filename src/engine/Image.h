// An on-screen picture: sprite, tint, fill and whether it catches taps.
#pragma once

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace qf {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Where the fill starts: Left/Right for horizontal, Bottom/Top for vertical, any for radial.
enum class FillOrigin { Left, Right, Bottom, Top };

class Image : public Component {
    QF_COMPONENT(Image)
public:
    SpritePtr sprite;
    Color color;
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    // Catches taps: a tap on this image goes to its object and stops there.
    bool raycastTarget = true;
    bool preserveAspect = false;
    // Sliced: a border of sliceBorder art pixels on every side keeps its size when the image is
    // stretched (corners as drawn, edges stretched along, the middle both ways), so one rounded
    // panel serves every size. sliceScale is logical units per art pixel in the border. A
    // horizontal or vertical fill shrinks the whole slicing to the filled part (a bar keeps its
    // rounded ends); a radial fill is ignored.
    bool sliced = false;
    float sliceBorder = 0.0f;
    float sliceScale = 1.0f;

    // 0..1, clamped on every write.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f);

    // Alpha of the tint (fade tweens).
    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }

    // Sizes the object to the sprite's art size, when the sprite library knows it.
    void setNativeSize();

    void visitFields(FieldVisitor& v) override;

private:
    float fillAmount_ = 1.0f;
};

} // namespace qf
