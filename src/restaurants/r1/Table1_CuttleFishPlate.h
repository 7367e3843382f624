// A cuttlefish plate: the cuttlefish and up to three add-ons, its salad drawn beneath.
#pragma once

#include "restaurants/r1/Table1_Plate.h"

namespace qf {

class Table1_CuttleFishPlate : public Table1_Plate {
    QF_COMPONENT(Table1_CuttleFishPlate)
public:
    void onPointerClick() override;
    void upgradeItems() override;
    void scalePlate(GameObject* item) override;
};

} // namespace qf
