// A octopus stove: cooks one octopus at a time, and burns it unless burning is off.
#pragma once

#include "restaurants/r1/Table1_Stove.h"

namespace qf {

class Table1_OctopusStove : public Table1_Stove {
    QF_COMPONENT(Table1_OctopusStove)
public:
    void getItem(GameObject* item) override;
    void setTimes() override;
    void upgradeItems() override;
    // Each octopus cooked on the octopus dishes' tutorial levels sends its dish id.
    void playTutorial() override;
};

} // namespace qf
