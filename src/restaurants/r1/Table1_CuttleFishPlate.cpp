/*
 * Ties the shared plate to the cuttlefish line through its tutorial flag, unlock key and plate
 * key.
 */
#include "restaurants/r1/Table1_CuttleFishPlate.h"

#include "engine/ComponentRegistry.h"
#include "state/GameConstants.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_CuttleFishPlate);

void Table1_CuttleFishPlate::onPointerClick() { tapWithPlayedFlag(GameConstants::table1CuttleFishPlateToturial); }

void Table1_CuttleFishPlate::upgradeItems() {
    refreshPlate(GameConstants::unlockTable1CuttleFishPlates, GameConstants::table1CuttleFishPlate);
}

// The name tells the shared scaling which add-on is the salad.
void Table1_CuttleFishPlate::scalePlate(GameObject* item) { scaleWithSaladBeneath(item, "Table1_CuttleFishSalad"); }

} // namespace qf
