/*
 * Refreshes the cuttlefish sauce tile by passing the sauce's stage key, current price and item key
 * to the shared refreshTile.
 */
#include "restaurants/r1/Table1_CuttleFishSauce.h"

#include "engine/ComponentRegistry.h"
#include "restaurants/r1/Table1_Prices.h"
#include "state/GameConstants.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_CuttleFishSauce);

void Table1_CuttleFishSauce::upgradeItems() {
    refreshTile(GameConstants::upgradeTable1CuttleFishSauce,
                r1::price(&GameEconomy::PRICE_OF_TABLE_1_CUTTLE_FISH_SAUCE), GameConstants::table1CuttleFishSauce);
}

} // namespace qf
