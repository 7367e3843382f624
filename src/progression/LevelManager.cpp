/*
 * Draws the nodes of the current map for the saved progress, then follows up on the job just
 * played: coins and gems fly from its node to the bars, and the target screen returns if that was
 * asked for. Both entry methods keep one order: read levelsDone, draw, start the arrival, check
 * the target screen. Two preferences act as one-time requests and are set back to 0 when taken up.
 * Messages and screens are reached through levelAndUpgradeManager.
 */
#include "progression/LevelManager.h"

#include "engine/Animation.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Json.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/Scrollbar.h"
#include "engine/Tween.h"
#include "progression/EventLevel.h"
#include "progression/Level.h"
#include "progression/LevelAndUpgradeManager.h"
#include "progression/MapKeys.h"
#include "progression/UpgradesAndLevelUI.h"
#include "shell/SoundManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(LevelManager);

LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

// Null when either link is missing, so callers test the result.
UpgradesAndLevelUI* LevelManager::ui() const {
    return levelAndUpgradeManager ? levelAndUpgradeManager->upgradesAndLevelUI.get() : nullptr;
}

bool LevelManager::isJobInDocument(const Json& document, int level, int job) {
    // Levels index the document directly, while jobs count from 1. Level 5, job 2 needs at least
    // six entries in document[0], at least two in its entry 5, and an object at the head of the
    // second.
    if (document.empty() || level < 0 || job < 1) return false;
    // A JsonError during the lookup counts as "not there", so the caller gets a plain yes or no.
    try {
        if (!document.isArray() || document.count() < 1) return false;
        Json levels = document[0];
        if (!levels.isArray() || levels.count() <= level) return false;
        Json jobs = levels[level];
        if (!jobs.isArray() || jobs.count() < job) return false;
        Json entry = jobs[job - 1];
        return entry.isArray() && entry.count() >= 1 && entry[0].isObject();
    } catch (const JsonError&) {
        return false;
    }
}

void LevelManager::playAnimationsOfLevel() {
    levelsDone = engine().prefs().getInt(GameConstants::levelNumber, 0);
    playAnimationOfLevels();
    // Has to follow the drawing, which leaves the scroll at the last unlocked node; the arrival
    // then moves it to the node that was played.
    startArrival(false);
    activeTargetScreenOnLEvelFail();
}

void LevelManager::playAnimationsOfEventLevels() {
    PreferenceStore& prefs = engine().prefs();
    std::string event = prefs.getString(GameConstants::selectedEventName, GameConstants::event1Name);
    levelsDone = prefs.getInt(mapkeys::join(GameConstants::levelNumber, event), 0);
    playAnimationOfLevels();
    startArrival(true);
    activeTargetScreenOnLEvelFail();
}

void LevelManager::playAnimationOfLevels() {
    // The list depends on the stored selection, not on which entry method called.
    std::string selected = engine().prefs().getString(GameConstants::isEventSelected, GameConstants::eventSelectedNo);
    if (selected == GameConstants::eventSelectedNo) {
        for (auto& node : level)
            if (node) node->playAnimations(levelsDone);
    } else {
        for (auto& node : eventLevels)
            if (node) node->playAnimations(levelsDone);
    }
}

void LevelManager::startArrival(bool eventMap) {
    PreferenceStore& prefs = engine().prefs();
    if (prefs.getInt(GameConstants::coinsAndGemsAnimationPlay, 0) != 1) return;
    // Cleared before the node is looked up, so a request that finds no node here is dropped and
    // does not play later on another map.
    prefs.setInt(GameConstants::coinsAndGemsAnimationPlay, 0);
    int played = prefs.getInt(GameConstants::selectedLevelNumber, 0);
    Level* node = nullptr;
    // The played level may lie on another map: then there is no node to start from.
    if (eventMap) {
        int i = played - 1;
        if (i >= 0 && i < static_cast<int>(eventLevels.size())) node = eventLevels[static_cast<size_t>(i)].get();
    } else {
        // Levels 1 to 120 map to index 0 to 119, and 121 starts at 0 again. Level 125 gives index
        // 4; on a map whose fifth node is named "5" the name test below rejects it. A played level
        // of 0 gives -1 and is refused by the range check.
        int i = played <= 120 ? played - 1 : played - 121;
        if (i >= 0 && i < static_cast<int>(level.size())) {
            Level* candidate = level[static_cast<size_t>(i)].get();
            // Only the node that really is that level: the other map's list starts elsewhere.
            if (candidate && candidate->gameObject()->name() == std::to_string(played)) node = candidate;
        }
    }
    if (!node) return;
    changeScrollValue(node);
    startCoroutine(setPosAnimationOfCoinsAndGems(Ref<GameObject>(node->gameObject())));
}

void LevelManager::activeTargetScreenOnLEvelFail() {
    PreferenceStore& prefs = engine().prefs();
    if (prefs.getInt(GameConstants::shouldTargetScreenOn, 0) != 1) return;
    GameEconomy* economy = GameEconomy::instance;
    // Without energy the method leaves before the flag is cleared, so the request waits for a
    // later visit.
    if (!economy || economy->SET_GET_TOTAL_ENERGY_OF_GAME() <= 0) return;
    // From here on the request is used up, even if no job is held or no UI is found.
    prefs.setInt(GameConstants::shouldTargetScreenOn, 0);
    // Only a job loaded in this run can be shown; after a restart nothing is held.
    if (economy->levelNumber <= 0) return;
    UpgradesAndLevelUI* screen = ui();
    if (!screen) return;
    // The name has to be in place before the screen opens. It is read from the preference that the
    // tap on the node stored.
    screen->sceneNameToLoad = prefs.getString(GameConstants::activeSceneName, "");
    screen->showTargetScreen();
}

void LevelManager::changeScrollValue(Level* node) {
    if (node && scrollValueBar) scrollValueBar->setValue(node->valueOfScroll);
}

void LevelManager::levelScroll(float value) { startCoroutine(changeValueOfScroll(value)); }

Routine LevelManager::changeValueOfScroll(float value) {
    if (!scrollValueBar) co_return;
    // Climbs by 0.1 every tenth of a second and ends exactly on the target: from 0.25 to 0.5 it
    // shows 0.25, 0.35 and 0.45, then 0.5. A target at or below the current value is set at once.
    float s = scrollValueBar->value();
    for (;;) {
        scrollValueBar->setValue(s);
        if (s >= value) {
            scrollValueBar->setValue(value);
            co_return;
        }
        s += 0.1f;
        co_await WaitForSeconds{0.1};
        // The bar may have gone during the wait.
        if (!scrollValueBar) co_return;
    }
}

void LevelManager::LoadingScreen(int) {
    // Only the first call redraws the map; this method sets the flag and does not clear it.
    if (isPressed) return;
    isPressed = true;
    playAnimationsOfLevel();
}

Routine LevelManager::setPosAnimationOfCoinsAndGems(Ref<GameObject> levelCleared) {
    if (!levelCleared || !coinsForAnimation || !gemsForAnimation || !coinsForAnimationPos || !gemsForAnimationPos) co_return;
    // Both groups hang under the cleared node, and their scale is set to 1 after the change of
    // parent.
    gemsForAnimation->setParent(levelCleared.get());
    gemsForAnimation->transform().localScale = {1.0f, 1.0f};
    coinsForAnimation->setParent(levelCleared.get());
    coinsForAnimation->transform().localScale = {1.0f, 1.0f};
    co_await WaitForSeconds{1.0};
    // The same five are tested again, because any of them may have been destroyed during the
    // one-second wait.
    if (!levelCleared || !coinsForAnimation || !gemsForAnimation || !coinsForAnimationPos || !gemsForAnimationPos) co_return;
    Vec2 at = levelCleared->transform().position();
    // The position groups move to the node first, since the coins and gems below take their places
    // from the children of these groups.
    gemsForAnimationPos->transform().setPosition(at);
    coinsForAnimationPos->transform().setPosition(at);
    gemsForAnimation->transform().setPosition(gemsForAnimationPos->transform().position());
    coinsForAnimation->transform().setPosition(coinsForAnimationPos->transform().position());
    // The coin count sets the number of rounds, so a gem with a higher index is not placed or lit
    // here. A piece with no matching position child is lit where it is.
    for (int i = 0; i < coinsForAnimation->childCount(); ++i) {
        GameObject* coin = coinsForAnimation->child(i);
        if (i < coinsForAnimationPos->childCount())
            coin->transform().setPosition(coinsForAnimationPos->child(i)->transform().position());
        coin->setActive(true);
        if (i < gemsForAnimation->childCount()) {
            GameObject* gem = gemsForAnimation->child(i);
            if (i < gemsForAnimationPos->childCount())
                gem->transform().setPosition(gemsForAnimationPos->child(i)->transform().position());
            gem->setActive(true);
        }
    }
    // Two separate coroutines, so coins and gems fly at the same time.
    startCoroutine(playAnimationsOfCoins());
    startCoroutine(playAnimationsOfGems());
}

Routine LevelManager::flyTo(Ref<GameObject> group, bool coins) {
    // The group and the UI are checked anew each round, because either may disappear while the
    // coroutine waits.
    for (int i = 0; group && i < group->childCount(); ++i) {
        UpgradesAndLevelUI* screen = ui();
        if (!screen) co_return;
        const auto& bars = coins ? screen->coinsForShowOnBar : screen->gemsForShowOnBar;
        if (bars.empty() || !bars[0]) co_return;
        Ref<Image> bar = bars[0];
        Ref<GameObject> piece(group->child(i));
        // The flight time is also the wait below, so the next piece leaves about when this one
        // lands. With ten pieces the whole run takes between 3 and 6 seconds.
        float w = engine().random().range(0.3f, 0.6f);
        // The callback keeps its own Refs to the bar and the piece and tests both on landing: the
        // bar plays its animation and the piece is hidden.
        engine().tweens().move(piece->transform(), bar->transform().position(), w).onComplete([bar, piece] {
            if (bar)
                if (auto* anim = bar->gameObject()->getComponent<Animation>()) anim->play();
            if (piece) piece->setActive(false);
        });
        co_await WaitForSeconds{w};
    }
}

// Not a coroutine itself; it passes on the routine that flyTo returns, as does the gem version.
Routine LevelManager::playAnimationsOfCoins() { return flyTo(coinsForAnimation, true); }

Routine LevelManager::playAnimationsOfGems() { return flyTo(gemsForAnimation, false); }

void LevelManager::addCoins(int coins) {
    if (SoundManager* s = SoundManager::_instance) s->coinsSubtractSound(1.0f);
    if (GameEconomy::instance) GameEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(coins);
    // Comes after the call to the economy, so the bar is redrawn from the changed balance.
    showCoins();
}

void LevelManager::ShowWhyLevelCantOpen(int requiredKeys, bool isLevel) {
    if (levelAndUpgradeManager) levelAndUpgradeManager->ShowWhyLevelCantOpen(requiredKeys, isLevel);
}
void LevelManager::ShowWhyLevelCantOpenAssetBundle() {
    if (levelAndUpgradeManager) levelAndUpgradeManager->ShowWhyLevelCantOpenAssetBundle();
}
void LevelManager::showEnergyLowMsg() {
    if (levelAndUpgradeManager) levelAndUpgradeManager->showEnergyLowMsg();
}
void LevelManager::showNoJobAvailableDialogue() {
    if (levelAndUpgradeManager) levelAndUpgradeManager->showNoJobAvailableDialogue();
}
void LevelManager::showCoins() {
    if (levelAndUpgradeManager) levelAndUpgradeManager->showCoins();
}
void LevelManager::showGems() {
    if (levelAndUpgradeManager) levelAndUpgradeManager->showGems();
}
// This method and the next go straight to the UI, while the forwards above pass through
// levelAndUpgradeManager's own methods.
void LevelManager::showTargetScreen() {
    if (UpgradesAndLevelUI* screen = ui()) screen->showTargetScreen();
}
void LevelManager::showLevelNotInBuild(int levelNumber) {
    if (UpgradesAndLevelUI* screen = ui()) screen->showLevelNotInBuild(levelNumber);
}

// levelsDone and isPressed are not visited; they are set while the map runs.
void LevelManager::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("levelAndUpgradeManager", levelAndUpgradeManager);
    v.field("level", level);
    v.field("eventLevels", eventLevels);
    v.field("scrollValueBar", scrollValueBar);
    v.field("coinsForAnimation", coinsForAnimation);
    v.field("gemsForAnimation", gemsForAnimation);
    v.field("coinsForAnimationPos", coinsForAnimationPos);
    v.field("gemsForAnimationPos", gemsForAnimationPos);
}

} // namespace qf
