// The bread for cuttlefish plates (slot 3).
#pragma once

#include "restaurants/r1/Table1_AdOns.h"

namespace qf {

class Table1_CuttleFishBread : public Table1_AdOns {
    QF_COMPONENT(Table1_CuttleFishBread)
public:
    void upgradeItems() override;
};

} // namespace qf
