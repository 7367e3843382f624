/*
 * Registers the button class and fires click listeners only while it is interactable, enabled and
 * active.
 */
#include "engine/Button.h"

#include "engine/ComponentRegistry.h"

namespace qf {

QF_REGISTER_COMPONENT(Button);

void Button::click() {
    if (interactable && isActiveAndEnabled()) onClick.invoke();
}

void Button::visitFields(FieldVisitor& v) { v.field("interactable", interactable); }

} // namespace qf
