// An item that goes onto a plate unchanged: sauces, fruit, toppings, sides.
#pragma once

#include "kitchen/Item.h"

namespace qf {

class AdOns : public Item {
    QF_COMPONENT(AdOns)
public:
    AdOns();
    ~AdOns() override;
};

} // namespace qf
