/*
 * Describes the octopus salad's price upgrade as one constant entry and leaves refreshing, buying
 * and drawing to the shared base.
 */
#include "restaurants/r1/Table1_Octopus_SaladUpgrade.h"

#include "engine/ComponentRegistry.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_Octopus_SaladUpgrade);

const Table1_Upgrades::Entry* Table1_Octopus_SaladUpgrade::constants() const {
    // value and setValue name the price that Table1_OctopusSalad reads for its tile, so a raised
    // price shows up there at the tile's next refresh.
    static constexpr Entry e{
        .kind = Kind::Price,
        .key = GameConstants::upgradeTable1OctopusSalad,
        .openAbove = 3,
        .shownLevel = 5,
        .coins1 = 900,
        .coins2 = 1600,
        .effectFactor = 1,
        .value = &GameEconomy::PRICE_OF_TABLE_1_OCTOPUS_SALAD,
        .setValue = &GameEconomy::PRICE_OF_TABLE_1_OCTOPUS_SALAD,
    };
    return &e;
}

void Table1_Octopus_SaladUpgrade::updateStatusOfUpgrade() { refreshEntry(); }

void Table1_Octopus_SaladUpgrade::upgradeClickedItem() { buyStep(); }

void Table1_Octopus_SaladUpgrade::changeStatusOfUpgradeItem(bool status) { drawUnlocked(status); }

} // namespace qf
