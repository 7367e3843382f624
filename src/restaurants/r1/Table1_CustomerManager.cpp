/*
 * Registers restaurant 1's customer manager, which adds no behaviour of its own.
 */
#include "restaurants/r1/Table1_CustomerManager.h"

#include "engine/ComponentRegistry.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_CustomerManager);

} // namespace qf
