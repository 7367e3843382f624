/*
 * Binds the shared cooking item to the cuttlefish's stage key, item key and price. The shared code
 * calls setPrice on the tile at each raw copy.
 */
#include "restaurants/r1/Table1_CuttleFish.h"

#include "engine/ComponentRegistry.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_CuttleFish);

void Table1_CuttleFish::setPrice() {
    if (GameEconomy::instance) priceOfItem = GameEconomy::instance->PRICE_OF_TABLE_1_CUTTLE_FISH();
}

void Table1_CuttleFish::upgradeItems() {
    // Without an economy the present price is kept.
    const int price = GameEconomy::instance ? GameEconomy::instance->PRICE_OF_TABLE_1_CUTTLE_FISH() : priceOfItem;
    refreshItem(GameConstants::upgradeTable1CuttleFish, price, GameConstants::table1CuttleFish);
}

} // namespace qf
