// The sauce for cuttlefish plates (slot 2).
#pragma once

#include "restaurants/r1/Table1_AdOns.h"

namespace qf {

class Table1_CuttleFishSauce : public Table1_AdOns {
    QF_COMPONENT(Table1_CuttleFishSauce)
public:
    void upgradeItems() override;
};

} // namespace qf
