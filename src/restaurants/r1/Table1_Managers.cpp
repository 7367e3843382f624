/*
 * Registers restaurant 1's manager classes as components; their behaviour comes from the shared
 * bases.
 */
#include "restaurants/r1/Table1_Managers.h"

#include "engine/ComponentRegistry.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_CustomerManager);
QF_REGISTER_COMPONENT(Table1_ItemManager);
QF_REGISTER_COMPONENT(Table1_PlateManager);
QF_REGISTER_COMPONENT(Table1_StoveManager);

} // namespace qf
