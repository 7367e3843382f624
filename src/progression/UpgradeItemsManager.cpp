/*
 * Keeps the list of upgrade entries and answers questions about them for the current restaurant.
 * Its questions refresh the entries first, because price, stage and flags are only as new as the
 * last updateStatusOfUpgrade. A refresh may call back into recommendOption, which repaints the
 * price buttons of the whole list.
 */
#include "progression/UpgradeItemsManager.h"

#include "catalogue/ProductsGame.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "progression/LevelAndUpgradeManager.h"
#include "progression/UpgradeItems.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(UpgradeItemsManager);

UpgradeItemsManager::UpgradeItemsManager() = default;
UpgradeItemsManager::~UpgradeItemsManager() = default;

int UpgradeItemsManager::currentRestaurant() const { return GameEconomy::instance ? GameEconomy::instance->gpNumber : 0; }

int UpgradeItemsManager::coinsHeld() const {
    return GameEconomy::instance ? GameEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME() : 0;
}

void UpgradeItemsManager::clickOnItemForUpgrade(GameObject* upgradedItem) {
    if (upgradeItemsAndLevelManager) upgradeItemsAndLevelManager->clickOnItemForUpgrade(upgradedItem);
}

// The argument is not used: a change to one entry can alter what the coins still cover, so every
// unlocked entry is repainted.
void UpgradeItemsManager::recommendOption(UpgradeItems*) {
    for (auto& item : upgradeItems) {
        totalCoins = coinsHeld();
        if (!item || !item->isUnlocked) continue;
        // A price equal to the coins held counts as affordable. Entries of another table keep the
        // normal face however many coins there are.
        bool affordable = totalCoins >= item->priceOfUpgrade && !item->isUpgradedComplete && item->tableNumber == currentRestaurant();
        size_t face = affordable ? 2 : 1;
        if (item->priceInfo && face < item->differentButtons.size())
            if (auto* img = item->priceInfo->getComponent<Image>()) img->sprite = item->differentButtons[face];
    }
}

void UpgradeItemsManager::updateAllUpgrades() {
    // Copied first: a refresh recolours through this list.
    auto items = upgradeItems;
    for (auto& item : items)
        if (item) item->updateStatusOfUpgrade();
}

// Stops at the first unfinished entry of the current restaurant, so later entries may not be
// refreshed. Locked entries count as unfinished, and an empty list gives true.
bool UpgradeItemsManager::checkIsAllItemsUpgraded() {
    for (auto& item : upgradeItems) {
        if (!item) continue;
        item->updateStatusOfUpgrade();
        if (!item->isUpgradedComplete && item->tableNumber == currentRestaurant()) return false;
    }
    return true;
}

bool UpgradeItemsManager::isAnyRecomendationAvailabe() {
    updateAllUpgrades();
    totalCoins = coinsHeld();
    for (auto& item : upgradeItems) {
        if (!item) continue;
        if (totalCoins >= item->priceOfUpgrade && !item->isUpgradedComplete && item->isUnlocked &&
            item->tableNumber == currentRestaurant())
            return true;
        // A recommended entry counts even when it is too dear or belongs to another table.
        if (item->isRecommendationAvailable) return true;
    }
    return false;
}

bool UpgradeItemsManager::shouldUpgradeButtonShow() {
    updateAllUpgrades();
    return !checkIsAllItemsUpgraded();
}

void UpgradeItemsManager::upgradeAllITemStatus() {
    updateAllUpgrades();
    loadSprites();
}

void UpgradeItemsManager::loadSprites() {
    if (ProductsGame::instance) ProductsGame::instance->loadTableStuff(currentRestaurant());
}

void UpgradeItemsManager::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("upgradeItemsAndLevelManager", upgradeItemsAndLevelManager);
    v.field("upgradeItems", upgradeItems);
}

} // namespace qf
