// The five boost buttons: no angry customer, no burn, instant cook, double coins and auto serve.
#pragma once

#include "progression/Boosts.h"

namespace qf {

// Each runs the shared steps of Boosts with its own stock, level, keys, price and numbers.
#define QF_BOOST_CLASS(Name)                            \
    class Name : public Boosts {                        \
        QF_COMPONENT(Name)                              \
    public:                                             \
        static const BoostKind kind;                    \
        void clickOnBoost() override { tap(kind); }     \
        void boostItem() override { select(kind); }     \
        void unBoostItem() override { deselect(kind); } \
        void updateBoosts() override { refresh(kind); } \
        void start() override { openCheck(kind); }      \
    };

QF_BOOST_CLASS(InstantCookBoost)
QF_BOOST_CLASS(SaveBurnBoost)
QF_BOOST_CLASS(NoAngryCustomerBoost)
QF_BOOST_CLASS(DoubleCoinsBoost)
QF_BOOST_CLASS(AutoServeCustomerBoost)

#undef QF_BOOST_CLASS

} // namespace qf
