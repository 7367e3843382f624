/*
 * Binds the shared plate behaviour to the octopus plate's tutorial, unlock and item keys.
 */
#include "restaurants/r1/Table1_OctopusPlate.h"

#include "engine/ComponentRegistry.h"
#include "state/GameConstants.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_OctopusPlate);

void Table1_OctopusPlate::onPointerClick() { tapWithPlayedFlag(GameConstants::table1OctopusPlateToturial); }

void Table1_OctopusPlate::upgradeItems() {
    refreshPlate(GameConstants::unlockTable1OctopusPlate, GameConstants::table1OctopusPlate);
}

// The text must match the salad's class name, or no salad is found to move.
void Table1_OctopusPlate::scalePlate(GameObject* item) { scaleWithSaladBeneath(item, "Table1_OctopusSalad"); }

} // namespace qf
