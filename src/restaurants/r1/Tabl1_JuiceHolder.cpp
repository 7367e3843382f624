/*
 * Ties the shared ready-to-serve holder to a juice glass: the overrides forward to inherited
 * helpers, adding only the juicer's stage key and the typed glass reference.
 */
#include "restaurants/r1/Tabl1_JuiceHolder.h"

#include "engine/ComponentRegistry.h"
#include "restaurants/r1/Table1_Juice.h"
#include "state/GameConstants.h"

namespace qf {

QF_REGISTER_COMPONENT(Tabl1_JuiceHolder);

Tabl1_JuiceHolder::Tabl1_JuiceHolder() = default;
Tabl1_JuiceHolder::~Tabl1_JuiceHolder() = default;

void Tabl1_JuiceHolder::placeItemOnPosition(GameObject* item) { placeGlass(item); }
void Tabl1_JuiceHolder::autoServePowerUpisActive() { passAutoServeToGlass(); }
void Tabl1_JuiceHolder::upgradeHolders() { refreshWithMachineStage(GameConstants::upgradeTable1JuicerMachine); }
// Converting to Table1_Glass needs the full Table1_Juice definition, hence its include here.
Table1_Glass* Tabl1_JuiceHolder::heldGlass() const { return glass.get(); }

void Tabl1_JuiceHolder::visitFields(FieldVisitor& v) {
    Table1_ReadyToServeItemHolder::visitFields(v);
    v.field("glass", glass);
}

} // namespace qf
