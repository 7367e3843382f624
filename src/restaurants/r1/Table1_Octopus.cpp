/*
 * Takes the octopus's price from the economy and refreshes the item under its upgrade key.
 */
#include "restaurants/r1/Table1_Octopus.h"

#include "engine/ComponentRegistry.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_Octopus);

// Without an economy the price stays as it was, and upgradeItems falls back to it too.
void Table1_Octopus::setPrice() {
    if (GameEconomy::instance) priceOfItem = GameEconomy::instance->PRICE_OF_TABLE_1_OCTOPUS();
}

void Table1_Octopus::upgradeItems() {
    const int price = GameEconomy::instance ? GameEconomy::instance->PRICE_OF_TABLE_1_OCTOPUS() : priceOfItem;
    refreshItem(GameConstants::upgradeTable1Octopus, price, GameConstants::table1Octopus);
}

} // namespace qf
