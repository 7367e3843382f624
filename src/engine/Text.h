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

class Text : public Component {
    QF_COMPONENT(Text)
public:
    std::string text;
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    // Wraps at the object's width; off: one line that may run past it.
    bool wrap = true;

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
