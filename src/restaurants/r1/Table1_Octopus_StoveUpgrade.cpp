/*
 * Describes the octopus stove's upgrade as one constant entry and leaves refreshing, buying and
 * drawing to the shared base.
 */
#include "restaurants/r1/Table1_Octopus_StoveUpgrade.h"

#include "engine/ComponentRegistry.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_Octopus_StoveUpgrade);

const Table1_Upgrades::Entry* Table1_Octopus_StoveUpgrade::constants() const {
    // Unlike the price entries, this one carries two economy numbers, cooking and burning time,
    // each with a getter and a setter. They are the same two timers that
    // Table1_OctopusStove::setTimes reads, and the key is the one its upgradeItems checks.
    static constexpr Entry e{
        .kind = Kind::Station,
        .key = GameConstants::unlockTable1OctopusStoves,
        .openAbove = -1,
        .shownLevel = 0,
        .coins1 = 1100,
        .coins2 = 1700,
        .effectFactor = 1,
        .value = &GameEconomy::TIMER_OF_COOKING_TABLE_1_OCTOPUS_STOVE,
        .setValue = &GameEconomy::TIMER_OF_COOKING_TABLE_1_OCTOPUS_STOVE,
        .burn = &GameEconomy::TIMER_OF_BURNING_TABLE_1_OCTOPUS_STOVE,
        .setBurn = &GameEconomy::TIMER_OF_BURNING_TABLE_1_OCTOPUS_STOVE,
        .guidedLevel = 5,
        .guidedLess = 18,
    };
    return &e;
}

void Table1_Octopus_StoveUpgrade::updateStatusOfUpgrade() { refreshEntry(); }

void Table1_Octopus_StoveUpgrade::levelNumberForRecommendation() { neverByLevel(); }

void Table1_Octopus_StoveUpgrade::upgradeClickedItem() { buyStep(); }

void Table1_Octopus_StoveUpgrade::changeStatusOfUpgradeItem(bool status) { drawUnlocked(status); }

} // namespace qf
