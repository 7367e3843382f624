// The six add-on tiles of restaurant 1, each with its own stage key, price and item key.
#pragma once

#include "restaurants/r1/Table1_AdOns.h"

namespace qf {

// The salad for octopus plates (slot 1).
class Table1_OctopusSalad : public Table1_AdOns {
    QF_COMPONENT(Table1_OctopusSalad)
public:
    void upgradeItems() override;
};

// The sandwich for octopus plates (slot 2); its price is read again at every tap.
class Table1_OctopusSandwich : public Table1_AdOns {
    QF_COMPONENT(Table1_OctopusSandwich)
public:
    void upgradeItems() override;
    void setPrice() override;
};

// The fries for octopus plates (slot 3).
class Table1_OctopusFries : public Table1_AdOns {
    QF_COMPONENT(Table1_OctopusFries)
public:
    void upgradeItems() override;
};

// The salad for cuttlefish plates (slot 1).
class Table1_CuttleFishSalad : public Table1_AdOns {
    QF_COMPONENT(Table1_CuttleFishSalad)
public:
    void upgradeItems() override;
};

// The sauce for cuttlefish plates (slot 2).
class Table1_CuttleFishSauce : public Table1_AdOns {
    QF_COMPONENT(Table1_CuttleFishSauce)
public:
    void upgradeItems() override;
};

// The bread for cuttlefish plates (slot 3).
class Table1_CuttleFishBread : public Table1_AdOns {
    QF_COMPONENT(Table1_CuttleFishBread)
public:
    void upgradeItems() override;
};

} // namespace qf
