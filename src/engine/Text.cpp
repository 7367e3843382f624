/*
 * Registers the text label component and hands its ten fields to a visitor, each under a key
 * string that matches the member's name.
 */
#include "engine/Text.h"

#include "engine/ComponentRegistry.h"

namespace qf {

QF_REGISTER_COMPONENT(Text);

void Text::visitFields(FieldVisitor& v) {
    v.field("text", text);
    v.field("color", color);
    v.field("fontSize", fontSize);
    v.field("alignment", alignment);
    v.field("wrap", wrap);
    v.field("font", font);
    v.field("outlineColor", outlineColor);
    v.field("outlineWidth", outlineWidth);
    v.field("shadowColor", shadowColor);
    v.field("shadowOffset", shadowOffset);
}

} // namespace qf
