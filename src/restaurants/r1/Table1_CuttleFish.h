// The cuttlefish, cooked on cuttlefish stoves and served on cuttlefish plates.
#pragma once

#include "restaurants/r1/Table1_CookingItem.h"

namespace qf {

class Table1_CuttleFish : public Table1_CookingItem {
    QF_COMPONENT(Table1_CuttleFish)
public:
    void upgradeItems() override;
    void setPrice() override;
};

} // namespace qf
