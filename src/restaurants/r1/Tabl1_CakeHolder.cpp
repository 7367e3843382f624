/*
 * Ties the shared ready-to-serve holder to a cake glass: the overrides forward to inherited
 * helpers, adding only the cake maker's stage key and the typed glass reference.
 */
#include "restaurants/r1/Tabl1_CakeHolder.h"

#include "engine/ComponentRegistry.h"
#include "restaurants/r1/Table1_Cake.h"
#include "state/GameConstants.h"

namespace qf {

QF_REGISTER_COMPONENT(Tabl1_CakeHolder);

Tabl1_CakeHolder::Tabl1_CakeHolder() = default;
Tabl1_CakeHolder::~Tabl1_CakeHolder() = default;

void Tabl1_CakeHolder::placeItemOnPosition(GameObject* item) { placeGlass(item); }
void Tabl1_CakeHolder::autoServePowerUpisActive() { passAutoServeToGlass(); }
void Tabl1_CakeHolder::upgradeHolders() { refreshWithMachineStage(GameConstants::upgradeTable1CakeMaker); }
// Converting to Table1_Glass needs the full Table1_Cake definition, hence its include here.
Table1_Glass* Tabl1_CakeHolder::heldGlass() const { return glass.get(); }

void Tabl1_CakeHolder::visitFields(FieldVisitor& v) {
    Table1_ReadyToServeItemHolder::visitFields(v);
    v.field("glass", glass);
}

} // namespace qf
