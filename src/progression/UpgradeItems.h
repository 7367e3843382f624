// The base of every upgrade entry: three looks, the price rule, the recommendation marker and the tap.
#pragma once

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace qf {

class GameObject;
class Image;
class Text;
class UpgradeItemsManager;

class UpgradeItems : public Component {
    QF_COMPONENT(UpgradeItems)
public:
    UpgradeItems();
    ~UpgradeItems() override;

    Ref<UpgradeItemsManager> upgradeItemsManager;
    std::vector<SpritePtr> upgradeImages;    // by unlockedNumber - 1
    std::vector<SpritePtr> advantageImage;   // none, or from and to
    std::vector<SpritePtr> quantityImage;    // none, or from and to
    std::vector<SpritePtr> differentButtons; // [0] locked, [1] normal, [2] affordable
    Ref<Image> finishUpgradeImage;
    Ref<GameObject> priceInfo;
    Ref<Text> coinsInfoText;
    Ref<Image> boxImage;
    std::vector<int> levelNumbersForUpgrade;
    int priceOfUpgrade = 0;
    int requiredGems = 0;
    int tableNumber = 0;
    int unlockedNumber = 0;
    int quantityFrom = 0;
    int quantityTo = 0;
    int advantageFrom = 0;
    int advantageTo = 0;
    int effectFactor = 0;
    int unlockLevelNumber = 0;
    bool isUpgradedComplete = false;
    bool isUnlocked = false;
    bool isRecommendationAvailable = false;
    std::string nameOfItem;

    // Virtual operations, in slot order.
    virtual void updateStatusOfUpgrade();
    virtual void levelNumberForRecommendation();
    virtual void lockUpgradeHandling();
    virtual void upgradeClickedItem();
    virtual void changeStatusOfUpgradeItem(bool status);

    void clickOnUpgrade();
    void recommendItem(bool shouldShow);

    // The marker object: the last child of the entry's first child, or null.
    GameObject* recommendationMarker() const;
    void setMarkerShown(bool shown);

    // A step's gem price: its coin price divided by 15, the remainder dropped.
    static int gemsFor(int coins) { return coins / 15; }

    // First activation: hooks the entry's button, then refreshes.
    void start() override;
    void visitFields(FieldVisitor& v) override;

protected:
    // The guided first upgrade of a progress level: while "LevelNumber" equals progressLevel and
    // the stage is 0, marks the entry and asks the coins held minus lessThanHeld (never below 0).
    // True when it applied.
    bool guidedFirstUpgrade(int progressLevel, int stage, int lessThanHeld);
    // The stored "LevelNumber".
    int progressLevel() const;
};

} // namespace qf
