// The octopus, cooked on octopus stoves and served on octopus plates.
#pragma once

#include "restaurants/r1/Table1_CookingItem.h"

namespace qf {

class Table1_Octopus : public Table1_CookingItem {
    QF_COMPONENT(Table1_Octopus)
public:
    void upgradeItems() override;
    void setPrice() override;
};

} // namespace qf
