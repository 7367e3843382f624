// The salad for octopus plates (slot 1).
#pragma once

#include "restaurants/r1/Table1_AdOns.h"

namespace qf {

class Table1_OctopusSalad : public Table1_AdOns {
    QF_COMPONENT(Table1_OctopusSalad)
public:
    void upgradeItems() override;
};

} // namespace qf
