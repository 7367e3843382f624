// Restaurant 1's upgrade entry that makes the cake maker faster, with more glasses and a finer cake.
#pragma once

#include "engine/Ref.h"
#include "restaurants/r1/Table1_Upgrades.h"

#include <vector>

namespace qf {

class Table1_Cake_CoinsUpgrade;

class Table1_Cake_MakerUpgrade : public Table1_Upgrades {
    QF_COMPONENT(Table1_Cake_MakerUpgrade)
public:
    Ref<Table1_Cake_CoinsUpgrade> cakeCoinsUpgrade;
    std::vector<SpritePtr> upgradedCakeImages; // the product's picture for machine stage 0, 1 and 2

    void updateStatusOfUpgrade() override;
    void levelNumberForRecommendation() override;
    void upgradeClickedItem() override;
    void changeStatusOfUpgradeItem(bool status) override;

    void visitFields(FieldVisitor& v) override;

    const Entry* constants() const override;
};

} // namespace qf
