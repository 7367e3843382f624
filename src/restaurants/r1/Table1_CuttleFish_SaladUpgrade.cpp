/*
 * Describes the upgrade entry for the cuttlefish salad's price; the shared upgrade code does the
 * refreshing, buying and drawing from these constants.
 */
#include "restaurants/r1/Table1_CuttleFish_SaladUpgrade.h"

#include "engine/ComponentRegistry.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_CuttleFish_SaladUpgrade);

const Table1_Upgrades::Entry* Table1_CuttleFish_SaladUpgrade::constants() const {
    // Static, so the pointer stays valid after the return. The shownLevel of 7 is also the level
    // on which the cuttlefish stove sends dish T1_B3.
    static constexpr Entry e{
        .kind = Kind::Price,
        .key = GameConstants::upgradeTable1CuttleFishSalad,
        .openAbove = 5,
        .shownLevel = 7,
        .coins1 = 1100,
        .coins2 = 1700,
        .effectFactor = 1,
        .value = &GameEconomy::PRICE_OF_TABLE_1_CUTTLE_FISH_SALAD,
        .setValue = &GameEconomy::PRICE_OF_TABLE_1_CUTTLE_FISH_SALAD,
    };
    return &e;
}

void Table1_CuttleFish_SaladUpgrade::updateStatusOfUpgrade() { refreshEntry(); }

void Table1_CuttleFish_SaladUpgrade::upgradeClickedItem() { buyStep(); }

void Table1_CuttleFish_SaladUpgrade::changeStatusOfUpgradeItem(bool status) { drawUnlocked(status); }

} // namespace qf
