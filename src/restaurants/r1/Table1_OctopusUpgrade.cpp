/*
 * Describes the octopus's price upgrade as one constant entry and leaves refreshing, buying and
 * drawing to the shared base.
 */
#include "restaurants/r1/Table1_OctopusUpgrade.h"

#include "engine/ComponentRegistry.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_OctopusUpgrade);

const Table1_Upgrades::Entry* Table1_OctopusUpgrade::constants() const {
    // Static storage keeps the returned pointer valid after the call. The price name is
    // overloaded, so each field's type picks the getter or the setter.
    static constexpr Entry e{
        .kind = Kind::Price,
        .key = GameConstants::upgradeTable1Octopus,
        .openAbove = -1,
        .shownLevel = 0,
        .coins1 = 900,
        .coins2 = 1600,
        .effectFactor = 2,
        .value = &GameEconomy::PRICE_OF_TABLE_1_OCTOPUS,
        .setValue = &GameEconomy::PRICE_OF_TABLE_1_OCTOPUS,
    };
    return &e;
}

void Table1_OctopusUpgrade::updateStatusOfUpgrade() { refreshEntry(); }

void Table1_OctopusUpgrade::upgradeClickedItem() { buyStep(); }

void Table1_OctopusUpgrade::changeStatusOfUpgradeItem(bool status) { drawUnlocked(status); }

} // namespace qf
