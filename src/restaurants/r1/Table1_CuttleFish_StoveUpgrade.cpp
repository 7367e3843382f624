/*
 * Describes the upgrade entry for cuttlefish stoves, covering both their unlocking and their
 * times; the shared upgrade code does the refreshing, buying and drawing.
 */
#include "restaurants/r1/Table1_CuttleFish_StoveUpgrade.h"

#include "engine/ComponentRegistry.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_CuttleFish_StoveUpgrade);

const Table1_Upgrades::Entry* Table1_CuttleFish_StoveUpgrade::constants() const {
    // Unlike the price entries this one names two timers, cooking in value and burning in burn.
    // Both are the timers Table1_CuttleFishStove reads in setTimes, and the key is the one it
    // passes to refreshStove.
    static constexpr Entry e{
        .kind = Kind::Station,
        .key = GameConstants::unlockTable1CuttleFishStoves,
        .openAbove = -1,
        .shownLevel = 0,
        .coins1 = 700,
        .coins2 = 1700,
        .effectFactor = 1,
        .value = &GameEconomy::TIMER_OF_COOKING_TABLE_1_CUTTLE_FISH_STOVE,
        .setValue = &GameEconomy::TIMER_OF_COOKING_TABLE_1_CUTTLE_FISH_STOVE,
        .burn = &GameEconomy::TIMER_OF_BURNING_TABLE_1_CUTTLE_FISH_STOVE,
        .setBurn = &GameEconomy::TIMER_OF_BURNING_TABLE_1_CUTTLE_FISH_STOVE,
        .guidedLevel = 3,
        .guidedLess = 17,
    };
    return &e;
}

void Table1_CuttleFish_StoveUpgrade::updateStatusOfUpgrade() { refreshEntry(); }

void Table1_CuttleFish_StoveUpgrade::levelNumberForRecommendation() { neverByLevel(); }

void Table1_CuttleFish_StoveUpgrade::upgradeClickedItem() { buyStep(); }

void Table1_CuttleFish_StoveUpgrade::changeStatusOfUpgradeItem(bool status) { drawUnlocked(status); }

} // namespace qf
