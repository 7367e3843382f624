/*
 * Gives restaurant 1's stoves their common steps, with keys, times and tutorial ids supplied by
 * the derived stoves. The constructor picks the cook chain's options, refreshStove() opens the
 * stove, applyTimes() sets its timing and receive() starts the chain with the stove's manager.
 */
#include "restaurants/r1/Table1_Stove.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "kitchen/Table.h"
#include "kitchen/UpgradeStage.h"
#include "restaurants/r1/Table1_StoveManager.h"
#include "state/GameEconomy.h"
#include "tutorial/Tutorial.h"

#include <string>

namespace qf {

QF_REGISTER_COMPONENT(Table1_Stove);

Table1_Stove::Table1_Stove() { cookChain = CookChainOptions::reference(); }
Table1_Stove::~Table1_Stove() = default;

void Table1_Stove::receive(GameObject* item) { startCookChain(item, stoveManager.get()); }

// Only opens: a stored value below unlockedNumber leaves the lock state as it was. The tutorial
// flag is renewed in both cases.
void Table1_Stove::refreshStove(std::string_view unlockKey) {
    if (UpgradeStage::read(unlockKey) >= unlockedNumber) {
        isFree = true;
        isLocked = false;
        if (lockOfStove) lockOfStove->setActive(false);
    }
    isTutorialLevel = GameEconomy::instance && GameEconomy::instance->levelNumber == 1;
}

void Table1_Stove::applyTimes(int cookSeconds, int burnSeconds) {
    // Instant cook is read at this moment and zeroes only the cooking time; the burn time stays as
    // given.
    timeOfStoveForCook = isInstantCook ? 0.0f : static_cast<float>(cookSeconds);
    timeOfStoveForBurn = static_cast<float>(burnSeconds);
}

// The first pair for the level wins and ends the search. Without an economy the level counts as 0.
void Table1_Stove::sendTutorialId(std::initializer_list<std::pair<int, std::string_view>> ids) {
    const int level = GameEconomy::instance ? GameEconomy::instance->levelNumber : 0;
    for (const auto& [onLevel, id] : ids) {
        if (onLevel != level) continue;
        Table* table = stoveManager ? stoveManager->table.get() : nullptr;
        if (table) table->sendIDForTutorial(std::string(id));
        else if (Tutorial::instance) Tutorial::instance->sendIDForTutorial(std::string(id));
        return;
    }
}

void Table1_Stove::visitFields(FieldVisitor& v) {
    Stove::visitFields(v);
    v.field("stoveManager", stoveManager);
}

} // namespace qf
