/*
 * Registers the trail component and passes its three settings to a visitor; the clear counter is
 * left out.
 */
#include "engine/Trail.h"

#include "engine/ComponentRegistry.h"

namespace qf {

QF_REGISTER_COMPONENT(Trail);

void Trail::visitFields(FieldVisitor& v) {
    v.field("emitting", emitting);
    v.field("time", time);
    v.field("width", width);
}

} // namespace qf
