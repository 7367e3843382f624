/*
 * Refreshes the salad tile through the shared refreshTile, with the key its upgrade entry uses and
 * the price that entry raises.
 */
#include "restaurants/r1/Table1_OctopusSalad.h"

#include "engine/ComponentRegistry.h"
#include "restaurants/r1/Table1_Prices.h"
#include "state/GameConstants.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_OctopusSalad);

void Table1_OctopusSalad::upgradeItems() {
    refreshTile(GameConstants::upgradeTable1OctopusSalad,
                r1::price(&GameEconomy::PRICE_OF_TABLE_1_OCTOPUS_SALAD), GameConstants::table1OctopusSalad);
}

} // namespace qf
