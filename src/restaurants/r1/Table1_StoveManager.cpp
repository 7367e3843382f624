/*
 * Registers restaurant 1's stove manager, whose behaviour is all inherited.
 */
#include "restaurants/r1/Table1_StoveManager.h"

#include "engine/ComponentRegistry.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_StoveManager);

} // namespace qf
