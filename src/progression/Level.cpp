/*
 * Draws one map node from the saved preferences and handles its tap. Drawing settles the level
 * number first, because the preference keys are built from it, then the job counter, the open
 * state and the face. A tap runs the checks, loads the job, stores the choice and goes on to the
 * target screen. Both halves share subLevelNumbers: drawing a finished job moves it one on, and
 * the tap takes it as the job to play.
 */
#include "progression/Level.h"

#include "engine/Animation.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Json.h"
#include "engine/Platform.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "progression/LevelManager.h"
#include "progression/MapKeys.h"
#include "progression/UpgradesAndLevelUI.h"
#include "services/AssetsLoadingScript.h"
#include "shell/SoundManager.h"
#include "shell/UI.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

#include <algorithm>
#include <charconv>

namespace qf {

QF_REGISTER_COMPONENT(Level);

using mapkeys::isAddedOf;
using mapkeys::join;

Level::Level() = default;
Level::~Level() = default;

void Level::awake() {
    Ref<Level> self(this);
    if (auto* b = gameObject()->getComponent<Button>())
        b->addListener([self] {
            if (self) self->selectLevel();
        });
    if (particles) particles->setActive(false);
}

int Level::numberFromName() const {
    // The whole name has to be digits: "12" gives 12, while "12a", an empty name or a number too
    // large for an int gives 0.
    const std::string& n = gameObject()->name();
    int value = 0;
    auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), value);
    return ec == std::errc() && end == n.data() + n.size() ? value : 0;
}

void Level::setFace(const SpritePtr& face) {
    if (selfImage) selfImage->sprite = face;
}

void Level::showStars(int count) {
    if (!starParent) return;
    // The smallest bound wins: a count of 3 on a parent with two children lights two, so the loop
    // stays within the children. Stars are only switched on here, never off.
    int n = std::min({count, 3, starParent->childCount()});
    for (int i = 0; i < n; ++i) starParent->child(i)->setActive(true);
}

void Level::setMarker(bool current) {
    for (auto* o : {profilePic.get(), circle.get(), particles.get()})
        if (o) o->setActive(current);
}

void Level::drawDone(const std::string& dueKey, const std::string& addedKey, const std::string& totalKey) {
    PreferenceStore& prefs = engine().prefs();
    // The reward is added once for the whole game, whichever job carried it.
    if (prefs.getInt(dueKey, 0) == 1 && prefs.getInt(addedKey, 0) == 0) {
        // The added flag is set along with the total, so the next redraw skips the reward. With
        // due 1, added 0 and a total of 4, this pass leaves added 1 and total 5.
        prefs.setInt(addedKey, 1);
        prefs.setInt(totalKey, prefs.getInt(totalKey, 0) + 1);
        gameObject()->setActive(true);
        startCoroutine(keyAddAnimation());
    }
    // A stored 2 lights two stars and becomes 3, the job the next tap plays. A stored 3 becomes 4,
    // which passTapChecks answers with the no-job dialogue. Only the field moves on; the
    // preference is not written here.
    int stored = subLevelNumbers;
    if (stored >= 1 && stored <= 3) {
        showStars(stored);
        subLevelNumbers = stored + 1;
    }
    setFace(completeLevelStone);
    setMarker(false);
}

void Level::playAnimations(int levelValue) {
    PreferenceStore& prefs = engine().prefs();
    levelNumber = numberFromName();
    // The locked face is the starting point; a node that is current or done replaces it further
    // down.
    setFace(lockImage);
    if (isGiftOpened) {
        gameObject()->setActive(true);
        // This has to come before drawDone, which reads the same flag to decide whether a key is
        // due.
        if (isAutoKeyAdded && prefs.getInt(GameConstants::levelNumber, 0) >= levelNumber)
            prefs.setInt(join(GameConstants::keyGot, levelNumber), 1);
        Ref<GameObject> self(gameObject());
        // The node swells to 1.2 and, once that ends, shrinks back to 1.0, 0.6 seconds in all. The
        // Ref is tested because the node may be gone by then.
        engine().tweens().scale(transform(), 1.2f, 0.3f).onComplete([self] {
            if (self) self->engine().tweens().scale(self->transform(), 1.0f, 0.3f);
        });
        for (auto& d : nextKeyDoor)
            if (d) d->setActive(true);
    }
    subLevelNumbers = prefs.getInt(join(GameConstants::levelNumber, GameConstants::subLevels, levelNumber), 1);
    checkIsLevelOpen();
    // With levelValue 4, node 5 is the current one and nodes 1 to 4 are done. The two tests cannot
    // both hold, and nodes from 6 up stay locked.
    if (levelValue + 1 == levelNumber) {
        setFace(unlockLevelStone);
        setMarker(true);
        keyAndButtonStatus();
    }
    if (levelValue >= levelNumber) {
        // Runs before keyAndButtonStatus, which reads the added flag set here, and before the key
        // count below, which then includes a key won in this pass.
        drawDone(join(GameConstants::keyGot, levelNumber), join(GameConstants::keyGot, isAddedOf, levelNumber),
                 std::string(GameConstants::keyValue));
        keyAndButtonStatus();
    }
    if (keyStatus) {
        // The count is capped at the slot: with slotKeys 5, holding 3 shows "3/5" and holding 7
        // shows "5/5".
        int held = prefs.getInt(GameConstants::keyValue, 0);
        keyStatus->text = std::to_string(std::min(held, slotKeys)) + "/" + std::to_string(slotKeys);
    }
    if (text)
        if (auto* label = text->getComponent<Text>()) label->text = std::to_string(levelNumber);
}

void Level::checkIsLevelOpen() { isOpen = engine().prefs().getInt(GameConstants::keyValue, 1) >= requiredKeys; }

void Level::keyAndButtonStatus() {
    if (text) text->setActive(true);
    // Current and done nodes all scroll the map to themselves, so the last of them to be drawn
    // decides where it rests.
    if (levelManager) levelManager->changeScrollValue(this);
    if (auto* b = gameObject()->getComponent<Button>()) {
        b->setEnabled(true);
        b->interactable = true;
    }
    if (keyObject && engine().prefs().getInt(join(GameConstants::keyGot, isAddedOf, levelNumber), 0) != 1)
        keyObject->setActive(true);
}

Routine Level::keyAddAnimation() {
    co_await WaitForSeconds{1.0};
    if (SoundManager* s = SoundManager::_instance) s->itemUnlockSound(1.0f);
    if (!keyObject) co_return;
    if (auto* anim = keyObject->getComponent<Animation>()) anim->stop();
    keyObject->setActive(true);
    if (auto* img = keyObject->getComponent<Image>()) engine().tweens().fade(*img, 0.0f, 1.0f);
    // Without a place to fly to, the key only fades where it stands and remains active.
    if (keyMovePosition.empty() || !keyMovePosition[0]) co_return;
    Ref<GameObject> key = keyObject;
    Ref<GameObject> rest = keyMovePosition.size() > 1 ? keyMovePosition[1] : Ref<GameObject>();
    // The callback holds its own Refs because this coroutine ends long before the five-second move
    // does. A landed key is hidden and, if a second position is set, parked there.
    engine().tweens().move(keyObject->transform(), keyMovePosition[0]->transform().position(), 5.0f).onComplete([key, rest] {
        if (!key) return;
        key->setActive(false);
        if (rest) key->transform().setPosition(rest->transform().position());
    });
}

bool Level::chooseJob(bool event, const std::string& eventName) {
    GameEconomy* economy = GameEconomy::instance;
    if (!economy) return false;
    // A level whose jobs are not shipped yet is refused before anything is loaded or stored.
    bool shipped = false;
    // A document that fails to parse is logged and leaves shipped false, so it ends in the same
    // refusal as a job that is not there.
    try {
        if (event)
            economy->loadEvent1Data();
        else
            economy->loadGameData();
        // Must follow the load, because it looks the job up in the economy's orderData.
        shipped = isJobInDocumentOf(*economy);
    } catch (const JsonError& e) {
        engine().platform().log(std::string("Level documents: ") + e.what());
    }
    if (!shipped) {
        if (levelManager) levelManager->showLevelNotInBuild(levelNumber);
        return false;
    }
    economy->initializeData(levelNumber, subLevelNumbers);
    PreferenceStore& prefs = engine().prefs();
    prefs.setInt(GameConstants::selectedLevelNumber, levelNumber);
    if (event) prefs.setString(GameConstants::selectedEventName, eventName);
    prefs.setInt(GameConstants::selectedSubLevelNumber, subLevelNumbers);
    // The scene name is kept twice: the UI uses its copy for the coming target screen, and
    // LevelManager reads the preference when it brings that screen back.
    prefs.setString(GameConstants::activeSceneName, sceneName);
    if (levelManager)
        if (UpgradesAndLevelUI* ui = levelManager->ui()) ui->sceneNameToLoad = sceneName;
    return true;
}

bool Level::isJobInDocumentOf(const GameEconomy& economy) const {
    return LevelManager::isJobInDocument(economy.orderData, levelNumber, subLevelNumbers);
}

bool Level::passTapChecks(int required, bool event, const std::string& eventName) {
    if (SoundManager* s = SoundManager::_instance) s->buttonSound(1.0f);
    // A true result therefore implies a levelManager, which is why selectLevel uses it without a
    // test of its own.
    if (!levelManager) return false;
    if (!isOpen) {
        levelManager->ShowWhyLevelCantOpen(required, true);
        return false;
    }
    if (!GameEconomy::instance || GameEconomy::instance->SET_GET_TOTAL_ENERGY_OF_GAME() <= 0) {
        levelManager->showEnergyLowMsg();
        return false;
    }
    if (subLevelNumbers > 3) {
        levelManager->showNoJobAvailableDialogue();
        return false;
    }
    return chooseJob(event, eventName);
}

void Level::selectLevel() {
    if (!passTapChecks(requiredKeys, false, {})) return;
    if (isAssetBundleScene)
        loadAssetBundleTables();
    else
        levelManager->showTargetScreen();
}

void Level::loadAssetBundleTables() {
    // "Table 3" gives slot 1. Any other scene name than these three gives -1, and the tap ends
    // without a screen.
    int slot = sceneName == "Table 2" ? 0 : sceneName == "Table 3" ? 1 : sceneName == "Table 4" ? 2 : -1;
    if (slot < 0 || !levelManager) return;
    AssetsLoadingScript* loader = AssetsLoadingScript::instance;
    // Asked twice, before and after the download request. A missing loader, or a slot beyond the
    // end of its list, counts as not fetched.
    auto fetched = [&] {
        return loader && static_cast<size_t>(slot) < loader->isDownloadedSpecificBundle.size() &&
               loader->isDownloadedSpecificBundle[static_cast<size_t>(slot)];
    };
    if (fetched()) {
        levelManager->showTargetScreen();
        return;
    }
    // The player taps the node again once the bundle is there.
    if (loader) loader->LoadDLCButton(slot);
    // If the flag is already set after the request, no message appears.
    if (!fetched()) levelManager->ShowWhyLevelCantOpenAssetBundle();
}

void Level::visitFields(FieldVisitor& v) {
    // levelNumber, subLevelNumbers and isOpen are not visited; playAnimations works them out anew.
    Component::visitFields(v);
    v.field("levelManager", levelManager);
    v.field("starParent", starParent);
    v.field("profilePic", profilePic);
    v.field("circle", circle);
    v.field("particles", particles);
    v.field("nextKeyDoor", nextKeyDoor);
    v.field("text", text);
    v.field("keyObject", keyObject);
    v.field("keyMovePosition", keyMovePosition);
    v.field("requiredKeys", requiredKeys);
    v.field("slotKeys", slotKeys);
    v.field("sceneName", sceneName);
    v.field("valueOfScroll", valueOfScroll);
    v.field("isAssetBundleScene", isAssetBundleScene);
    v.field("isAutoKeyAdded", isAutoKeyAdded);
    v.field("completeLevelStone", completeLevelStone);
    v.field("unlockLevelStone", unlockLevelStone);
    v.field("lockImage", lockImage);
    v.field("selfImage", selfImage);
    v.field("keyStatus", keyStatus);
}

} // namespace qf
