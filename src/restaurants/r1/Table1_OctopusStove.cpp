/*
 * Gives the shared stove logic the octopus stove's times, unlock key and tutorial ids.
 */
#include "restaurants/r1/Table1_OctopusStove.h"

#include "engine/ComponentRegistry.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_OctopusStove);

void Table1_OctopusStove::getItem(GameObject* item) { receive(item); }

void Table1_OctopusStove::setTimes() {
    const GameEconomy* e = GameEconomy::instance;
    // Without an economy, cooking takes 5 and burning 6.
    applyTimes(e ? e->TIMER_OF_COOKING_TABLE_1_OCTOPUS_STOVE() : 5, e ? e->TIMER_OF_BURNING_TABLE_1_OCTOPUS_STOVE() : 6);
}

void Table1_OctopusStove::upgradeItems() { refreshStove(GameConstants::unlockTable1OctopusStoves); }

// Pairs a level with a dish id: level 3 sends "T1_A2", for example.
void Table1_OctopusStove::playTutorial() { sendTutorialId({{1, "T1_A1"}, {3, "T1_A2"}, {5, "T1_A3"}, {9, "T1_A4"}}); }

} // namespace qf
