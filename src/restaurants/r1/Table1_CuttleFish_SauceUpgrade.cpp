/*
 * Describes the upgrade entry for the cuttlefish sauce's price; the shared upgrade code does the
 * refreshing, buying and drawing from these constants.
 */
#include "restaurants/r1/Table1_CuttleFish_SauceUpgrade.h"

#include "engine/ComponentRegistry.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_CuttleFish_SauceUpgrade);

const Table1_Upgrades::Entry* Table1_CuttleFish_SauceUpgrade::constants() const {
    // Static, so the pointer stays valid after the return. The shownLevel of 10 is also the level
    // on which the cuttlefish stove sends dish T1_B4.
    static constexpr Entry e{
        .kind = Kind::Price,
        .key = GameConstants::upgradeTable1CuttleFishSauce,
        .openAbove = 8,
        .shownLevel = 10,
        .coins1 = 1100,
        .coins2 = 1700,
        .effectFactor = 1,
        .value = &GameEconomy::PRICE_OF_TABLE_1_CUTTLE_FISH_SAUCE,
        .setValue = &GameEconomy::PRICE_OF_TABLE_1_CUTTLE_FISH_SAUCE,
    };
    return &e;
}

void Table1_CuttleFish_SauceUpgrade::updateStatusOfUpgrade() { refreshEntry(); }

void Table1_CuttleFish_SauceUpgrade::upgradeClickedItem() { buyStep(); }

void Table1_CuttleFish_SauceUpgrade::changeStatusOfUpgradeItem(bool status) { drawUnlocked(status); }

} // namespace qf
