/*
 * Describes the upgrade entry for the cake maker's working time and keeps the cake price entry's
 * picture in step with the machine. Each refresh hands the reported stage to a callback, which
 * sends that stage's cake picture to cakeCoinsUpgrade. That entry then refreshes itself without a
 * callback, so the chain ends there.
 */
#include "restaurants/r1/Table1_Cake_MakerUpgrade.h"

#include "engine/ComponentRegistry.h"
#include "restaurants/r1/Table1_Cake_CoinsUpgrade.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_Cake_MakerUpgrade);

const Table1_Upgrades::Entry* Table1_Cake_MakerUpgrade::constants() const {
    static constexpr Entry e{
        .kind = Kind::Maker,
        .key = GameConstants::upgradeTable1CakeMaker,
        .openAbove = -1,
        .shownLevel = 0,
        .coins1 = 1000,
        .coins2 = 2200,
        .effectFactor = 1,
        .value = &GameEconomy::TIMER_OF_TABLE_1_CAKE_MAKER,
        .setValue = &GameEconomy::TIMER_OF_TABLE_1_CAKE_MAKER,
        .guidedLevel = 6,
        .guidedLess = 20,
    };
    return &e;
}

void Table1_Cake_MakerUpgrade::updateStatusOfUpgrade() {
    refreshEntry([this](int stage) {
        // The sign is tested before the cast to an unsigned index. With three pictures, stage 2
        // sends the last one, while -1 or 3 sends nothing.
        if (cakeCoinsUpgrade && stage >= 0 && static_cast<size_t>(stage) < upgradedCakeImages.size()) cakeCoinsUpgrade->changeCakeUpgradeImages(upgradedCakeImages[static_cast<size_t>(stage)]);
    });
}

void Table1_Cake_MakerUpgrade::levelNumberForRecommendation() { neverByLevel(); }

void Table1_Cake_MakerUpgrade::upgradeClickedItem() { buyStep(); }

void Table1_Cake_MakerUpgrade::changeStatusOfUpgradeItem(bool status) { drawUnlocked(status); }

void Table1_Cake_MakerUpgrade::visitFields(FieldVisitor& v) {
    Table1_Upgrades::visitFields(v);
    v.field("cakeCoinsUpgrade", cakeCoinsUpgrade);
    v.field("upgradedCakeImages", upgradedCakeImages);
}

} // namespace qf
