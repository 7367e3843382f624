/*
 * Refreshes the sandwich tile from its upgrade key and price, and rereads that price on request.
 */
#include "restaurants/r1/Table1_OctopusSandwich.h"

#include "engine/ComponentRegistry.h"
#include "restaurants/r1/Table1_Prices.h"
#include "state/GameConstants.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_OctopusSandwich);

void Table1_OctopusSandwich::upgradeItems() {
    refreshTile(GameConstants::upgradeTable1OctopusSandwich,
                r1::price(&GameEconomy::PRICE_OF_TABLE_1_OCTOPUS_SANDWICH), GameConstants::table1OctopusSandwich);
}
// Uses the same economy getter as upgradeItems, so both give one price.
void Table1_OctopusSandwich::setPrice() { priceOfItem = r1::price(&GameEconomy::PRICE_OF_TABLE_1_OCTOPUS_SANDWICH); }

} // namespace qf
