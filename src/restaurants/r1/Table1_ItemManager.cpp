/*
 * Registers restaurant 1's item manager, which adds no behaviour of its own.
 */
#include "restaurants/r1/Table1_ItemManager.h"

#include "engine/ComponentRegistry.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_ItemManager);

} // namespace qf
