// Restaurant 1's upgrade entry that opens cuttlefish plates.
#pragma once

#include "restaurants/r1/Table1_Upgrades.h"

namespace qf {

class Table1_CuttleFish_PlatesUpgrade : public Table1_Upgrades {
    QF_COMPONENT(Table1_CuttleFish_PlatesUpgrade)
public:
    void updateStatusOfUpgrade() override;
    void levelNumberForRecommendation() override;
    void upgradeClickedItem() override;
    void changeStatusOfUpgradeItem(bool status) override;

    const Entry* constants() const override;
};

} // namespace qf
