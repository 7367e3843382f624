// The kitchen's candy button: one candy calms every waiting customer for a while.
#pragma once

#include "progression/CoolCandies.h"

namespace qf {

class Table;

class Candy : public CoolCandies {
    QF_COMPONENT(Candy)
public:
    // Shown above level 14; the first job ever started gives 5 candies.
    void loadCandies() override;
    // The label shows the candy balance.
    void updateCandies() override;
    // With a customer able to take it, a candy flies to the customers; with none left,
    // the buy-candies dialog opens.
    void onPointerClick() override;

    static constexpr int shownAboveLevel = 14;
    static constexpr int firstGift = 5;
};

} // namespace qf
