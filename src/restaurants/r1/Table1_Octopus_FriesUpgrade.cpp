/*
 * Describes the octopus fries' price upgrade as one constant entry and leaves refreshing, buying
 * and drawing to the shared base.
 */
#include "restaurants/r1/Table1_Octopus_FriesUpgrade.h"

#include "engine/ComponentRegistry.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_Octopus_FriesUpgrade);

const Table1_Upgrades::Entry* Table1_Octopus_FriesUpgrade::constants() const {
    // shownLevel is openAbove plus 2, here 7 and 9, as in the salad and sandwich entries; keep the
    // two in step when moving the entry.
    static constexpr Entry e{
        .kind = Kind::Price,
        .key = GameConstants::upgradeTable1OctopusFries,
        .openAbove = 7,
        .shownLevel = 9,
        .coins1 = 1200,
        .coins2 = 1800,
        .effectFactor = 1,
        .value = &GameEconomy::PRICE_OF_TABLE_1_OCTOPUS_FRIES,
        .setValue = &GameEconomy::PRICE_OF_TABLE_1_OCTOPUS_FRIES,
    };
    return &e;
}

void Table1_Octopus_FriesUpgrade::updateStatusOfUpgrade() { refreshEntry(); }

void Table1_Octopus_FriesUpgrade::upgradeClickedItem() { buyStep(); }

void Table1_Octopus_FriesUpgrade::changeStatusOfUpgradeItem(bool status) { drawUnlocked(status); }

} // namespace qf
