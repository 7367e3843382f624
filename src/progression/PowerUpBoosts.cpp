/*
 * Holds the constant data of the five boosts and registers their components. The overrides
 * generated in the header hand their class's record to the shared steps of Boosts, so the boosts
 * differ only in these values. The initialisers are positional and must follow the field order of
 * BoostKind.
 */
#include "progression/PowerUpBoosts.h"

#include "engine/ComponentRegistry.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

namespace {
using Stock = int (GameEconomy::*)() const;
} // namespace

// The cast picks the const overload without parameters, because the same name also has a form that
// takes an amount. The price is given as an address, so it is looked up when used and not copied
// here.
const BoostKind InstantCookBoost::kind{8, GameConstants::instantCookBoostFirstUse, GameConstants::instantCooking, 2,
                                       static_cast<Stock>(&GameEconomy::SET_GET_TOTAL_BOOST_INSTANT_COOK),
                                       &GameEconomy::priceOfInstantBoostPack};
const BoostKind SaveBurnBoost::kind{10, GameConstants::noBurnBoostFirstUse, GameConstants::noBurnStove, 1,
                                    static_cast<Stock>(&GameEconomy::SET_GET_TOTAL_BOOST_NO_BURN),
                                    &GameEconomy::priceOfNoBurntBoostPack};
// The fourth value differs for each boost and runs from 0 to 4 over the five.
const BoostKind NoAngryCustomerBoost::kind{13, GameConstants::noAngryCustomerBoostFirstUse, GameConstants::noAngryCustomer, 0,
                                           static_cast<Stock>(&GameEconomy::SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY),
                                           &GameEconomy::priceOfNoAngryBoostPack};
const BoostKind DoubleCoinsBoost::kind{16, GameConstants::doubleCoinsBoostFirstUse, GameConstants::doubleCoins, 3,
                                       static_cast<Stock>(&GameEconomy::SET_GET_TOTAL_BOOST_DOUBLE_COINS),
                                       &GameEconomy::priceOfDoubeleCoinsBoostPack};
const BoostKind AutoServeCustomerBoost::kind{18, GameConstants::autoServeBoostFirstUse, GameConstants::autoServeCustomers, 4,
                                             static_cast<Stock>(&GameEconomy::SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER),
                                             &GameEconomy::priceOfAutoServeBoostPack};

QF_REGISTER_COMPONENT(InstantCookBoost);
QF_REGISTER_COMPONENT(SaveBurnBoost);
QF_REGISTER_COMPONENT(NoAngryCustomerBoost);
QF_REGISTER_COMPONENT(DoubleCoinsBoost);
QF_REGISTER_COMPONENT(AutoServeCustomerBoost);

} // namespace qf
