// Restaurant 1's upgrade entry that makes the juicer faster, with more glasses and a finer juice.
#pragma once

#include "engine/Ref.h"
#include "restaurants/r1/Table1_Upgrades.h"

#include <vector>

namespace qf {

class Table1_Glass_CoinsUpgrade;

class Table1_Juicer_MachineUpgrade : public Table1_Upgrades {
    QF_COMPONENT(Table1_Juicer_MachineUpgrade)
public:
    Ref<Table1_Glass_CoinsUpgrade> glassCoinsUpgrade;
    std::vector<SpritePtr> upgradedGlassImages; // the product's picture for machine stage 0, 1 and 2

    void updateStatusOfUpgrade() override;
    void levelNumberForRecommendation() override;
    void upgradeClickedItem() override;
    void changeStatusOfUpgradeItem(bool status) override;

    void visitFields(FieldVisitor& v) override;

    const Entry* constants() const override;
};

} // namespace qf
