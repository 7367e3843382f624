// Holds every upgrade entry of a map scene: colours their price buttons and answers what is left to buy.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace qf {

class GameObject;
class LevelAndUpgradeManager;
class UpgradeItems;

class UpgradeItemsManager : public Component {
    QF_COMPONENT(UpgradeItemsManager)
public:
    UpgradeItemsManager();
    ~UpgradeItemsManager() override;

    Ref<LevelAndUpgradeManager> upgradeItemsAndLevelManager;
    std::vector<Ref<UpgradeItems>> upgradeItems;
    int totalCoins = 0;

    void clickOnItemForUpgrade(GameObject* upgradedItem);
    void recommendOption(UpgradeItems* upgradeItem);
    bool checkIsAllItemsUpgraded();
    bool isAnyRecomendationAvailabe();
    bool shouldUpgradeButtonShow();
    void upgradeAllITemStatus();
    void loadSprites();
    void updateAllUpgrades();

    void visitFields(FieldVisitor& v) override;

private:
    int currentRestaurant() const;
    int coinsHeld() const;
};

} // namespace qf
