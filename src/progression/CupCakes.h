// The kitchen's cupcake button: one cupcake for the waiting customer with the least patience left.
#pragma once

#include "progression/CoolCandies.h"

namespace qf {

class CupCakes : public CoolCandies {
    QF_COMPONENT(CupCakes)
public:
    // Shown above level 10, with the cupcake balance. The label is not refreshed later.
    void loadCandies() override;
    void onPointerClick() override;

    static constexpr int shownAboveLevel = 10;
    // The kitchen's answer when no customer can take a treat.
    static constexpr int noCustomer = 10;
};

} // namespace qf
