/*
 * Refreshes the fries tile through the shared refreshTile, with the key its upgrade entry uses and
 * the price that entry raises.
 */
#include "restaurants/r1/Table1_OctopusFries.h"

#include "engine/ComponentRegistry.h"
#include "restaurants/r1/Table1_Prices.h"
#include "state/GameConstants.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_OctopusFries);

void Table1_OctopusFries::upgradeItems() {
    refreshTile(GameConstants::upgradeTable1OctopusFries,
                r1::price(&GameEconomy::PRICE_OF_TABLE_1_OCTOPUS_FRIES), GameConstants::table1OctopusFries);
}

} // namespace qf
