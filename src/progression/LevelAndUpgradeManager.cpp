/*
 * Brings a map scene up, passes calls between its controllers and loads the next scene behind a
 * loading screen. On start the bars are drawn first, then the regular or the event map, and on
 * both the nodes are drawn before the gates are refreshed. A scene change runs as a coroutine with
 * the tips loop beside it, the two linked by tipsCoroutine; a failed load shows a message and
 * returns to the map. The remaining methods are thin forwards that do nothing, or return a fixed
 * default, when their controller is not set.
 */
#include "progression/LevelAndUpgradeManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "progression/AchievmentAndMissionManager.h"
#include "progression/BoostsManager.h"
#include "progression/CupCakeHandler.h"
#include "progression/EnergyHandler.h"
#include "progression/GiftManager.h"
#include "progression/LevelManager.h"
#include "progression/UpgradeItemsManager.h"
#include "progression/UpgradesAndLevelUI.h"
#include "services/KorvelAds.h"
#include "shell/LoadingTips.h"
#include "shell/SoundManager.h"
#include "state/GameConstants.h"

#include <cmath>

namespace qf {

QF_REGISTER_COMPONENT(LevelAndUpgradeManager);

LevelAndUpgradeManager::LevelAndUpgradeManager() = default;
LevelAndUpgradeManager::~LevelAndUpgradeManager() = default;

void LevelAndUpgradeManager::start() {
    if (SoundManager* s = SoundManager::_instance) s->changeTrack(s->levelSelectionMusic);
    showCoins();
    showGems();
    enableLevels();
    if (achievementAndMissionManager) achievementAndMissionManager->loadMissionsAndAchievments();
    if (KorvelAds::instance) KorvelAds::instance->Hide_Banner();
}

void LevelAndUpgradeManager::enableLevels() {
    // A missing preference counts as no event and brings up the regular map; any value other than
    // the "no" constant brings up the event map.
    std::string selected = engine().prefs().getString(GameConstants::isEventSelected, GameConstants::eventSelectedNo);
    if (selected == GameConstants::eventSelectedNo)
        loadLevels();
    else
        loadEventLevels();
}

void LevelAndUpgradeManager::loadLevels() {
    // The nodes go first because drawing a finished one can add a key to the saved total. The
    // gates read that total afterwards, so a key won on the last job counts for them on this same
    // visit.
    if (levelManager) levelManager->playAnimationsOfLevel();
    if (giftManager) giftManager->updateGiftStatus();
}

void LevelAndUpgradeManager::loadEventLevels() {
    if (levelManager) levelManager->playAnimationsOfEventLevels();
    if (giftManager) giftManager->updateLetterGiftStatus();
}

void LevelAndUpgradeManager::updateLettersGiftStatus() {
    if (giftManager) giftManager->updateLetterGiftStatus();
}

void LevelAndUpgradeManager::loadScene(const std::string& sceneName) {
    if (loadingScreen) loadingScreen->setActive(true);
    startCoroutine(loadSceneThroughAsync(sceneName));
}

Routine LevelAndUpgradeManager::showTips() {
    // The loop has no end of its own and runs until its handle is stopped. The first tip appears
    // at once, before the first wait.
    for (;;) {
        if (upgradesAndLevelUI)
            showRandomTip(engine().random(), upgradesAndLevelUI->Tips, upgradesAndLevelUI->tipsText.get());
        co_await WaitForSeconds{LoadingTips::interval};
    }
}

namespace {

// The platform's general number format: no trailing zeros.
std::string percentText(float progress) {
    // Rounds to one decimal, then trims the six that to_string writes: 0.4567 becomes 45.7,
    // "45.700000" and "45.7%". For 0.5 the zeros go as far as the point, "50.", and the point is
    // dropped next, giving "50%". The trim stops at the point, so the zeros of "100" survive.
    double pct = std::round(static_cast<double>(progress) * 1000.0) / 10.0;
    std::string s = std::to_string(pct);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s + "%";
}

} // namespace

// The name is taken by value because the coroutine goes on after loadScene has returned, and
// loadScene itself holds only a reference.
Routine LevelAndUpgradeManager::loadSceneThroughAsync(std::string sceneName) {
    // The handle is kept before the first wait, so the tips can be stopped from here or from
    // reportMissingScene.
    tipsCoroutine = startCoroutine(showTips());
    engine().prefs().setString(GameConstants::selectedSceneName, sceneName);
    auto op = engine().scenes().loadSceneAsync(sceneName);
    for (;;) {
        if (op->isDone()) break;
        co_await nextFrame();
        if (LoadingText) LoadingText->text = percentText(op->progress());
        if (fillLoadingImage) fillLoadingImage->setFillAmount(op->progress());
        co_await nextFrame();
        // From this progress on, the stop is repeated each round, and once more if the load fails,
        // so stopping an ended routine is part of the normal path. The last tip stays on screen.
        if (op->progress() >= LoadingTips::stopAt) stopCoroutine(tipsCoroutine);
    }
    // After a load that worked there is nothing to put back, so the loading screen is left up.
    // Only a failure goes on.
    if (!op->failed()) co_return;
    // Named locals: g++ 12 frees temporaries of a co_await expression twice.
    std::string error = op->error().empty() ? std::string("the scene did not load") : op->error();
    co_await reportMissingScene(sceneName, error);
}

// Runs with the loading screen still up and borrows the tip line for its message. The tips have to
// stop first, or the next one would overwrite it.
Routine LevelAndUpgradeManager::reportMissingScene(std::string sceneName, std::string error) {
    // Restaurants come one at a time: say what is missing and give the map back.
    stopCoroutine(tipsCoroutine);
    engine().platform().log("Cannot open \"" + sceneName + "\": " + error);
    if (upgradesAndLevelUI && upgradesAndLevelUI->tipsText)
        upgradesAndLevelUI->tipsText->text = LoadingTips::missingSceneText(sceneName, "the map");
    co_await WaitForSeconds{missingSceneSeconds};
    if (loadingScreen) loadingScreen->setActive(false);
    // The bar and its text are emptied so that the next loading screen does not open with the
    // progress of the failed one.
    if (fillLoadingImage) fillLoadingImage->setFillAmount(0.0f);
    if (LoadingText) LoadingText->text.clear();
}

void LevelAndUpgradeManager::ShowWhyLevelCantOpen(int requiredKeys, bool isLevel) {
    if (upgradesAndLevelUI) upgradesAndLevelUI->ShowWhyLevelCantOpen(requiredKeys, isLevel);
}
void LevelAndUpgradeManager::ShowWhyLevelCantOpenAssetBundle() {
    if (upgradesAndLevelUI) upgradesAndLevelUI->ShowWhyLevelCantOpenAssetBundle();
}
void LevelAndUpgradeManager::showNoJobAvailableDialogue() {
    if (upgradesAndLevelUI) upgradesAndLevelUI->showNoJobAvailableDialogue();
}
void LevelAndUpgradeManager::showEnergyLowMsg() {
    if (upgradesAndLevelUI) upgradesAndLevelUI->showEnergyLowMsg();
}
void LevelAndUpgradeManager::showTargetScreen() {
    if (upgradesAndLevelUI) upgradesAndLevelUI->showTargetScreen();
}
void LevelAndUpgradeManager::hideTargetScreen() {
    if (upgradesAndLevelUI) upgradesAndLevelUI->hideTargetScreen();
}
void LevelAndUpgradeManager::clickOnItemForUpgrade(GameObject* upgradedItem) {
    if (upgradesAndLevelUI) upgradesAndLevelUI->clickOnItemForUpgrade(upgradedItem);
}
void LevelAndUpgradeManager::openShopDialogue(GameObject* lastOpenDialogue) {
    if (upgradesAndLevelUI) upgradesAndLevelUI->openShopDialogue(lastOpenDialogue);
}
void LevelAndUpgradeManager::showCoins() {
    if (upgradesAndLevelUI) upgradesAndLevelUI->showCoins();
}
void LevelAndUpgradeManager::showGems() {
    if (upgradesAndLevelUI) upgradesAndLevelUI->showGems();
}
// Without an upgradeItemsManager the answer is that everything is upgraded, and the next method
// answers that nothing is recommended, so the two defaults agree that there is nothing to do.
bool LevelAndUpgradeManager::checkIsAllItemsUpgraded() {
    return upgradeItemsManager ? upgradeItemsManager->checkIsAllItemsUpgraded() : true;
}
bool LevelAndUpgradeManager::isAnyRecomendationAvailabe() {
    return upgradeItemsManager ? upgradeItemsManager->isAnyRecomendationAvailabe() : false;
}
void LevelAndUpgradeManager::upgradeAllITemStatus() {
    if (upgradeItemsManager) upgradeItemsManager->upgradeAllITemStatus();
}
void LevelAndUpgradeManager::updateBoosts() {
    if (BoostsManager) BoostsManager->updateBoosts();
}
void LevelAndUpgradeManager::showRecomendBoost(const std::string& levelNumber) {
    if (BoostsManager) BoostsManager->showRecomendBoost(levelNumber);
}
// A result of 0 also means that no cupCakeHandler is set, here and in the next method; callers
// cannot tell that from a price of 0.
int LevelAndUpgradeManager::getPriceOfUpgradeCupCakeMaker() {
    return cupCakeHandler ? cupCakeHandler->priceOfUpgradeMaker : 0;
}
int LevelAndUpgradeManager::getPriceOfInstantDeliveryCupCake() {
    return cupCakeHandler ? cupCakeHandler->priceOfInstantDelivery : 0;
}
void LevelAndUpgradeManager::makeAppearCupCakes() {
    if (cupCakeHandler) cupCakeHandler->makeAppearCupCakes();
}

void LevelAndUpgradeManager::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("upgradesAndLevelUI", upgradesAndLevelUI);
    v.field("levelManager", levelManager);
    v.field("giftManager", giftManager);
    v.field("upgradeItemsManager", upgradeItemsManager);
    v.field("BoostsManager", BoostsManager);
    v.field("cupCakeHandler", cupCakeHandler);
    v.field("energyHandler", energyHandler);
    v.field("achievementAndMissionManager", achievementAndMissionManager);
    v.field("loadingScreen", loadingScreen);
    v.field("fillLoadingImage", fillLoadingImage);
    v.field("LoadingText", LoadingText);
}

} // namespace qf
