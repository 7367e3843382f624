/*
 * Feeds each add-on tile its own data: upgradeItems passes a stage key, the current price and an
 * item key to the inherited refreshTile, which does the shared work. The three arguments must
 * belong to the same item, since nothing here checks that they match.
 */
#include "restaurants/r1/Table1_AdOnKinds.h"

#include "engine/ComponentRegistry.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

namespace {
// Takes a pointer to a GameEconomy getter so the null check lives in one place. Without an economy
// the price is 0, and the tile is still refreshed with it.
int price(int (GameEconomy::*read)() const) { return GameEconomy::instance ? (GameEconomy::instance->*read)() : 0; }
} // namespace

QF_REGISTER_COMPONENT(Table1_OctopusSalad);
void Table1_OctopusSalad::upgradeItems() {
    refreshTile(GameConstants::upgradeTable1OctopusSalad, price(&GameEconomy::PRICE_OF_TABLE_1_OCTOPUS_SALAD), GameConstants::table1OctopusSalad);
}

QF_REGISTER_COMPONENT(Table1_OctopusSandwich);
void Table1_OctopusSandwich::upgradeItems() {
    refreshTile(GameConstants::upgradeTable1OctopusSandwich, price(&GameEconomy::PRICE_OF_TABLE_1_OCTOPUS_SANDWICH), GameConstants::table1OctopusSandwich);
}
// Uses the same getter as upgradeItems above, so change both together. It sets priceOfItem alone
// and leaves the tile's look untouched.
void Table1_OctopusSandwich::setPrice() { priceOfItem = price(&GameEconomy::PRICE_OF_TABLE_1_OCTOPUS_SANDWICH); }

QF_REGISTER_COMPONENT(Table1_OctopusFries);
void Table1_OctopusFries::upgradeItems() {
    refreshTile(GameConstants::upgradeTable1OctopusFries, price(&GameEconomy::PRICE_OF_TABLE_1_OCTOPUS_FRIES), GameConstants::table1OctopusFries);
}

QF_REGISTER_COMPONENT(Table1_CuttleFishSalad);
void Table1_CuttleFishSalad::upgradeItems() {
    refreshTile(GameConstants::upgradeTable1CuttleFishSalad, price(&GameEconomy::PRICE_OF_TABLE_1_CUTTLE_FISH_SALAD), GameConstants::table1CuttleFishSalad);
}

QF_REGISTER_COMPONENT(Table1_CuttleFishSauce);
void Table1_CuttleFishSauce::upgradeItems() {
    refreshTile(GameConstants::upgradeTable1CuttleFishSauce, price(&GameEconomy::PRICE_OF_TABLE_1_CUTTLE_FISH_SAUCE), GameConstants::table1CuttleFishSauce);
}

QF_REGISTER_COMPONENT(Table1_CuttleFishBread);
void Table1_CuttleFishBread::upgradeItems() {
    refreshTile(GameConstants::upgradeTable1CuttleFishBread, price(&GameEconomy::PRICE_OF_TABLE_1_CUTTLE_FISH_BREAD), GameConstants::table1CuttleFishBread);
}

} // namespace qf
