/*
 * Describes the upgrade entry that opens cuttlefish plates; refresh, purchase and drawing are left
 * to the shared upgrade code.
 */
#include "restaurants/r1/Table1_CuttleFish_PlatesUpgrade.h"

#include "engine/ComponentRegistry.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_CuttleFish_PlatesUpgrade);

const Table1_Upgrades::Entry* Table1_CuttleFish_PlatesUpgrade::constants() const {
    // A plate has no price or timer to raise, so effectFactor is 0 and the value members keep the
    // defaults of Entry. The key is the one the plates read in upgradeItems.
    static constexpr Entry e{
        .kind = Kind::Plate,
        .key = GameConstants::unlockTable1CuttleFishPlates,
        .openAbove = -1,
        .shownLevel = 0,
        .coins1 = 700,
        .coins2 = 1200,
        .effectFactor = 0,
        .guidedLevel = 2,
        .guidedLess = 15,
    };
    return &e;
}

void Table1_CuttleFish_PlatesUpgrade::updateStatusOfUpgrade() { refreshEntry(); }

void Table1_CuttleFish_PlatesUpgrade::levelNumberForRecommendation() { neverByLevel(); }

void Table1_CuttleFish_PlatesUpgrade::upgradeClickedItem() { buyStep(); }

void Table1_CuttleFish_PlatesUpgrade::changeStatusOfUpgradeItem(bool status) { drawUnlocked(status); }

} // namespace qf
