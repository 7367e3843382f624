// The fries for octopus plates (slot 3).
#pragma once

#include "restaurants/r1/Table1_AdOns.h"

namespace qf {

class Table1_OctopusFries : public Table1_AdOns {
    QF_COMPONENT(Table1_OctopusFries)
public:
    void upgradeItems() override;
};

} // namespace qf
