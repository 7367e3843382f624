/*
 * Describes the octopus sandwich's price upgrade as one constant entry and leaves refreshing,
 * buying and drawing to the shared base.
 */
#include "restaurants/r1/Table1_Octopus_SandwichUpgrade.h"

#include "engine/ComponentRegistry.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_Octopus_SandwichUpgrade);

const Table1_Upgrades::Entry* Table1_Octopus_SandwichUpgrade::constants() const {
    // value and setValue name the price that Table1_OctopusSandwich reads both for its tile and in
    // setPrice, so a raised price reaches both places.
    static constexpr Entry e{
        .kind = Kind::Price,
        .key = GameConstants::upgradeTable1OctopusSandwich,
        .openAbove = 1,
        .shownLevel = 3,
        .coins1 = 900,
        .coins2 = 1600,
        .effectFactor = 1,
        .value = &GameEconomy::PRICE_OF_TABLE_1_OCTOPUS_SANDWICH,
        .setValue = &GameEconomy::PRICE_OF_TABLE_1_OCTOPUS_SANDWICH,
    };
    return &e;
}

void Table1_Octopus_SandwichUpgrade::updateStatusOfUpgrade() { refreshEntry(); }

void Table1_Octopus_SandwichUpgrade::upgradeClickedItem() { buyStep(); }

void Table1_Octopus_SandwichUpgrade::changeStatusOfUpgradeItem(bool status) { drawUnlocked(status); }

} // namespace qf
