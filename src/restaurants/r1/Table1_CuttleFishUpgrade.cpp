/*
 * Describes the upgrade entry for the cuttlefish's price and leaves refresh, purchase and drawing
 * to Table1_Upgrades, which works from the constants given here.
 */
#include "restaurants/r1/Table1_CuttleFishUpgrade.h"

#include "engine/ComponentRegistry.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_CuttleFishUpgrade);

const Table1_Upgrades::Entry* Table1_CuttleFishUpgrade::constants() const {
    // Static, so the returned pointer outlives the call. value and setValue name the same
    // function; each field's type picks the overload.
    static constexpr Entry e{
        .kind = Kind::Price,
        .key = GameConstants::upgradeTable1CuttleFish,
        .openAbove = -1,
        .shownLevel = 0,
        .coins1 = 800,
        .coins2 = 1700,
        .effectFactor = 2,
        .value = &GameEconomy::PRICE_OF_TABLE_1_CUTTLE_FISH,
        .setValue = &GameEconomy::PRICE_OF_TABLE_1_CUTTLE_FISH,
    };
    return &e;
}

void Table1_CuttleFishUpgrade::updateStatusOfUpgrade() { refreshEntry(); }

void Table1_CuttleFishUpgrade::upgradeClickedItem() { buyStep(); }

void Table1_CuttleFishUpgrade::changeStatusOfUpgradeItem(bool status) { drawUnlocked(status); }

} // namespace qf
