/*
 * Refreshes the cuttlefish salad tile by passing the salad's stage key, current price and item key
 * to the shared refreshTile.
 */
#include "restaurants/r1/Table1_CuttleFishSalad.h"

#include "engine/ComponentRegistry.h"
#include "restaurants/r1/Table1_Prices.h"
#include "state/GameConstants.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_CuttleFishSalad);

void Table1_CuttleFishSalad::upgradeItems() {
    refreshTile(GameConstants::upgradeTable1CuttleFishSalad,
                r1::price(&GameEconomy::PRICE_OF_TABLE_1_CUTTLE_FISH_SALAD), GameConstants::table1CuttleFishSalad);
}

} // namespace qf
