// The salad for cuttlefish plates (slot 1).
#pragma once

#include "restaurants/r1/Table1_AdOns.h"

namespace qf {

class Table1_CuttleFishSalad : public Table1_AdOns {
    QF_COMPONENT(Table1_CuttleFishSalad)
public:
    void upgradeItems() override;
};

} // namespace qf
