/*
 * Refreshes the cuttlefish bread tile by passing the bread's stage key, current price and item key
 * to the shared refreshTile.
 */
#include "restaurants/r1/Table1_CuttleFishBread.h"

#include "engine/ComponentRegistry.h"
#include "restaurants/r1/Table1_Prices.h"
#include "state/GameConstants.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_CuttleFishBread);

void Table1_CuttleFishBread::upgradeItems() {
    refreshTile(GameConstants::upgradeTable1CuttleFishBread,
                r1::price(&GameEconomy::PRICE_OF_TABLE_1_CUTTLE_FISH_BREAD), GameConstants::table1CuttleFishBread);
}

} // namespace qf
