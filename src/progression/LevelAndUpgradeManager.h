// The hub of a map scene: brings the map up, forwards between its controllers and changes scenes.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>

namespace qf {

// Declarations are enough here, since this header only names these types in Refs and pointers; the
// source file includes the full ones it calls into.
class AchievmentAndMissionManager;
class BoostsManager;
class CupCakeHandler;
class EnergyHandler;
class GameObject;
class GiftManager;
class Image;
class LevelManager;
class Text;
class UpgradeItemsManager;
class UpgradesAndLevelUI;

class LevelAndUpgradeManager : public Component {
    QF_COMPONENT(LevelAndUpgradeManager)
public:
    LevelAndUpgradeManager();
    ~LevelAndUpgradeManager() override;

    // Seconds the missing-scene message stays up before the map comes back.
    static constexpr double missingSceneSeconds = 3.0;

    // Any of these links may be unset in a scene; the methods test each one before using it.
    Ref<UpgradesAndLevelUI> upgradesAndLevelUI;
    Ref<LevelManager> levelManager;
    Ref<GiftManager> giftManager;
    Ref<UpgradeItemsManager> upgradeItemsManager;
    // The member has the same name as its class and hides it in this scope, so the type is written
    // with qf::.
    Ref<qf::BoostsManager> BoostsManager;
    Ref<CupCakeHandler> cupCakeHandler;
    Ref<EnergyHandler> energyHandler;
    Ref<AchievmentAndMissionManager> achievementAndMissionManager;
    Ref<GameObject> loadingScreen;
    Ref<Image> fillLoadingImage;
    Ref<Text> LoadingText;
    // The running tips loop, replaced at each scene load.
    RoutineHandle tipsCoroutine;

    // Music, bars, the map with its gates, the achievement rows, no banner.
    void start() override;

    // Prefer this to calling a loader directly: LevelManager reads the same stored selection again
    // to pick its node list, so a loader that does not match it would draw the other list.
    void enableLevels();
    void loadLevels();
    void loadEventLevels();
    // Refreshes the letter gates alone, without redrawing the nodes.
    void updateLettersGiftStatus();

    void loadScene(const std::string& sceneName);
    // Does not raise the loading screen itself; loadScene does that before starting it.
    Routine loadSceneThroughAsync(std::string sceneName);
    Routine showTips();

    void ShowWhyLevelCantOpen(int requiredKeys, bool isLevel);
    void ShowWhyLevelCantOpenAssetBundle();
    void showNoJobAvailableDialogue();
    void showEnergyLowMsg();
    void showTargetScreen();
    void hideTargetScreen();
    void clickOnItemForUpgrade(GameObject* upgradedItem);
    void openShopDialogue(GameObject* lastOpenDialogue);
    void showCoins();
    void showGems();
    bool checkIsAllItemsUpgraded();
    bool isAnyRecomendationAvailabe();
    void upgradeAllITemStatus();
    void updateBoosts();
    void showRecomendBoost(const std::string& levelNumber);
    int getPriceOfUpgradeCupCakeMaker();
    int getPriceOfInstantDeliveryCupCake();
    void makeAppearCupCakes();

    void visitFields(FieldVisitor& v) override;

private:
    Routine reportMissingScene(std::string sceneName, std::string error);
};

} // namespace qf
