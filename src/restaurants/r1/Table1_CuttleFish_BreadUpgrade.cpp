/*
 * Describes the upgrade entry for the cuttlefish bread's price; the shared upgrade code does the
 * refreshing, buying and drawing from these constants.
 */
#include "restaurants/r1/Table1_CuttleFish_BreadUpgrade.h"

#include "engine/ComponentRegistry.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_CuttleFish_BreadUpgrade);

const Table1_Upgrades::Entry* Table1_CuttleFish_BreadUpgrade::constants() const {
    // Static, so the pointer stays valid after the return. The shownLevel of 4 is also the level
    // on which the cuttlefish stove sends dish T1_B2.
    static constexpr Entry e{
        .kind = Kind::Price,
        .key = GameConstants::upgradeTable1CuttleFishBread,
        .openAbove = 2,
        .shownLevel = 4,
        .coins1 = 900,
        .coins2 = 1600,
        .effectFactor = 1,
        .value = &GameEconomy::PRICE_OF_TABLE_1_CUTTLE_FISH_BREAD,
        .setValue = &GameEconomy::PRICE_OF_TABLE_1_CUTTLE_FISH_BREAD,
    };
    return &e;
}

void Table1_CuttleFish_BreadUpgrade::updateStatusOfUpgrade() { refreshEntry(); }

void Table1_CuttleFish_BreadUpgrade::upgradeClickedItem() { buyStep(); }

void Table1_CuttleFish_BreadUpgrade::changeStatusOfUpgradeItem(bool status) { drawUnlocked(status); }

} // namespace qf
