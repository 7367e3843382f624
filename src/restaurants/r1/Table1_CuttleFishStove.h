// A cuttlefish stove: cooks one cuttlefish at a time, and burns it unless burning is off.
#pragma once

#include "restaurants/r1/Table1_Stove.h"

namespace qf {

class Table1_CuttleFishStove : public Table1_Stove {
    QF_COMPONENT(Table1_CuttleFishStove)
public:
    void getItem(GameObject* item) override;
    void setTimes() override;
    void upgradeItems() override;
    // Each cuttlefish cooked on the cuttlefish dishes' tutorial levels sends its dish id.
    void playTutorial() override;
};

} // namespace qf
