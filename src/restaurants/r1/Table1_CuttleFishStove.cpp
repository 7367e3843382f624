/*
 * Gives the shared stove its cuttlefish times, unlock key and tutorial dishes.
 */
#include "restaurants/r1/Table1_CuttleFishStove.h"

#include "engine/ComponentRegistry.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_CuttleFishStove);

void Table1_CuttleFishStove::getItem(GameObject* item) { receive(item); }

void Table1_CuttleFishStove::setTimes() {
    const GameEconomy* e = GameEconomy::instance;
    // Without an economy the stove cooks for 5 and burns for 6.
    applyTimes(e ? e->TIMER_OF_COOKING_TABLE_1_CUTTLE_FISH_STOVE() : 5, e ? e->TIMER_OF_BURNING_TABLE_1_CUTTLE_FISH_STOVE() : 6);
}

void Table1_CuttleFishStove::upgradeItems() { refreshStove(GameConstants::unlockTable1CuttleFishStoves); }

// Each pair is a level and the dish id sent on it: level 4 sends T1_B2.
void Table1_CuttleFishStove::playTutorial() { sendTutorialId({{1, "T1_B1"}, {4, "T1_B2"}, {7, "T1_B3"}, {10, "T1_B4"}}); }

} // namespace qf
