/*
 * Registers the component and exposes its one item key under the name "ingridientName".
 */
#include "kitchen/IngridientName.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace qf {

QF_REGISTER_COMPONENT(IngridientName);

void IngridientName::visitFields(FieldVisitor& v) { v.field("ingridientName", ingridientName); }

} // namespace qf
