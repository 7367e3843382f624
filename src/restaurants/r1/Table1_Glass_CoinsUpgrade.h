// Restaurant 1's upgrade entry that raises the juice's price; shows the glass as the juicer's stage makes it.
#pragma once

#include "restaurants/r1/Table1_Upgrades.h"

namespace qf {

class Table1_Glass_CoinsUpgrade : public Table1_Upgrades {
    QF_COMPONENT(Table1_Glass_CoinsUpgrade)
public:
    void updateStatusOfUpgrade() override;
    void upgradeClickedItem() override;
    void changeStatusOfUpgradeItem(bool status) override;

    // Takes the product's picture for its machine's stage: every look shows it from now on.
    void changeGlassUpgradeImages(SpritePtr glass);

    const Entry* constants() const override;
};

} // namespace qf
