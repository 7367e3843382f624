/*
 * Registers restaurant 1's plate manager, which adds nothing to the shared one.
 */
#include "restaurants/r1/Table1_PlateManager.h"

#include "engine/ComponentRegistry.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_PlateManager);

} // namespace qf
