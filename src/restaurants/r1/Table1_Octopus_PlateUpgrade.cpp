/*
 * Describes the octopus plate's unlock as one constant entry and leaves refreshing, buying and
 * drawing to the shared base.
 */
#include "restaurants/r1/Table1_Octopus_PlateUpgrade.h"

#include "engine/ComponentRegistry.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_Octopus_PlateUpgrade);

const Table1_Upgrades::Entry* Table1_Octopus_PlateUpgrade::constants() const {
    // A plate has no economy number to raise, so value and setValue are left at their defaults and
    // effectFactor is 0; the stored stage alone opens plates in refreshPlate.
    static constexpr Entry e{
        .kind = Kind::Plate,
        .key = GameConstants::unlockTable1OctopusPlate,
        .openAbove = -1,
        .shownLevel = 0,
        .coins1 = 500,
        .coins2 = 1200,
        .effectFactor = 0,
        .guidedLevel = 4,
        .guidedLess = 20,
    };
    return &e;
}

void Table1_Octopus_PlateUpgrade::updateStatusOfUpgrade() { refreshEntry(); }

void Table1_Octopus_PlateUpgrade::levelNumberForRecommendation() { neverByLevel(); }

void Table1_Octopus_PlateUpgrade::upgradeClickedItem() { buyStep(); }

void Table1_Octopus_PlateUpgrade::changeStatusOfUpgradeItem(bool status) { drawUnlocked(status); }

} // namespace qf
