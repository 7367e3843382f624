/*
 * Describes the upgrade entry for the cake's price and passes its refresh, purchase and drawing to
 * Table1_Upgrades. Its pictures come from the cake maker's entry through changeCakeUpgradeImages.
 */
#include "restaurants/r1/Table1_Cake_CoinsUpgrade.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_Cake_CoinsUpgrade);

const Table1_Upgrades::Entry* Table1_Cake_CoinsUpgrade::constants() const {
    // Static, so the returned pointer stays valid. The key is the one the cake maker's own entry
    // uses too.
    static constexpr Entry e{
        .kind = Kind::Coins,
        .key = GameConstants::upgradeTable1CakeMaker,
        .openAbove = -1,
        .shownLevel = 0,
        .coins1 = 1200,
        .coins2 = 1800,
        .effectFactor = 2,
        .value = &GameEconomy::PRICE_OF_TABLE_1_CAKE,
        .setValue = &GameEconomy::PRICE_OF_TABLE_1_CAKE,
    };
    return &e;
}

void Table1_Cake_CoinsUpgrade::updateStatusOfUpgrade() { refreshEntry(); }

void Table1_Cake_CoinsUpgrade::upgradeClickedItem() { buyStep(); }

void Table1_Cake_CoinsUpgrade::changeStatusOfUpgradeItem(bool status) { drawUnlocked(status); }

void Table1_Cake_CoinsUpgrade::changeCakeUpgradeImages(SpritePtr glass) {
    if (auto* image = getComponent<Image>()) image->sprite = glass;
    // Only an empty list is grown to three; a filled one keeps its length.
    if (upgradeImages.empty()) upgradeImages.resize(3);
    for (SpritePtr& look : upgradeImages) look = glass;
    // Redraws at once, so the new picture does not wait for the next refresh.
    updateStatusOfUpgrade();
}

} // namespace qf
