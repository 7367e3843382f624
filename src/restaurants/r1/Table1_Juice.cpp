/*
 * Supplies the keys and the price with which Table1_Glass runs the juice line; the juicer's stage
 * key makes the glass looks follow that machine.
 */
#include "restaurants/r1/Table1_Juice.h"

#include "engine/ComponentRegistry.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_Juice);

std::string_view Table1_Juice::itemKey() const { return GameConstants::table1Juice; }
std::string_view Table1_Juice::stageKey() const { return GameConstants::upgradeTable1JuicerMachine; }
std::string_view Table1_Juice::playedFlag() const { return GameConstants::table1DrinkToturial; }
// Without an economy the price is 0.
int Table1_Juice::currentPrice() const {
    return GameEconomy::instance ? GameEconomy::instance->PRICE_OF_TABLE_1_JUICE() : 0;
}

} // namespace qf
