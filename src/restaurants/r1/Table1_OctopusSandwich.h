// The sandwich for octopus plates (slot 2); its price is read again at every tap.
#pragma once

#include "restaurants/r1/Table1_AdOns.h"

namespace qf {

class Table1_OctopusSandwich : public Table1_AdOns {
    QF_COMPONENT(Table1_OctopusSandwich)
public:
    void upgradeItems() override;
    void setPrice() override;
};

} // namespace qf
