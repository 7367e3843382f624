// Restaurant 1's upgrade entry that opens octopus stoves and cooks faster, burns later.
#pragma once

#include "restaurants/r1/Table1_Upgrades.h"

namespace qf {

class Table1_Octopus_StoveUpgrade : public Table1_Upgrades {
    QF_COMPONENT(Table1_Octopus_StoveUpgrade)
public:
    void updateStatusOfUpgrade() override;
    void levelNumberForRecommendation() override;
    void upgradeClickedItem() override;
    void changeStatusOfUpgradeItem(bool status) override;

    const Entry* constants() const override;
};

} // namespace qf
