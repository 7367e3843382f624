/*
 * Supplies the keys and the price with which Table1_Glass runs the cake line. The stage key is the
 * cake maker's, so the glass looks follow the machine's upgrade.
 */
#include "restaurants/r1/Table1_Cake.h"

#include "engine/ComponentRegistry.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_Cake);

std::string_view Table1_Cake::itemKey() const { return GameConstants::table1Cake; }
std::string_view Table1_Cake::stageKey() const { return GameConstants::upgradeTable1CakeMaker; }
std::string_view Table1_Cake::playedFlag() const { return GameConstants::cakeToturial; }
// Without an economy the price is 0.
int Table1_Cake::currentPrice() const {
    return GameEconomy::instance ? GameEconomy::instance->PRICE_OF_TABLE_1_CAKE() : 0;
}

} // namespace qf
