// A text label: string, colour, size and layout.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <string>

namespace qf {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Body text, or the rounded display face for titles, buttons and numbers.
enum class TextFont { Body, Display };

class Text : public Component {
    QF_COMPONENT(Text)
public:
    std::string text;
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    // Wraps at the object's width; off: one line that may run past it.
    bool wrap = true;
    TextFont font = TextFont::Body;
    // A ring of this colour round the glyphs, outlineWidth logical units wide, so text reads
    // on busy art; alpha 0 or width 0: none.
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 0.0f;
    // A copy of the glyphs behind them, moved by shadowOffset (logical units, y up); alpha 0: none.
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    Vec2 shadowOffset{0.0f, 0.0f};

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
