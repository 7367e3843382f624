// Restaurant 1's upgrade entry that raises the octopus fries add-on's price.
#pragma once

#include "restaurants/r1/Table1_Upgrades.h"

namespace qf {

class Table1_Octopus_FriesUpgrade : public Table1_Upgrades {
    QF_COMPONENT(Table1_Octopus_FriesUpgrade)
public:
    void updateStatusOfUpgrade() override;
    void upgradeClickedItem() override;
    void changeStatusOfUpgradeItem(bool status) override;

    const Entry* constants() const override;
};

} // namespace qf
