/*
 * Holds the behaviour the boost buttons share, with a BoostKind supplying the keys, stock getter
 * and price that differ. openCheck sets up the lock state, label and price that tap later relies
 * on, so it has to run first. A tap then deselects, explains the lock, offers a purchase or
 * selects. Selecting only stores a flag and changes the look; the stock is not touched here.
 */
#include "progression/Boosts.h"

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "progression/BoostsManager.h"
#include "shell/SceneActions.h"
#include "shell/SoundManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "tutorial/Tutorial.h"

#include <functional>

namespace qf {

QF_REGISTER_COMPONENT(Boosts);

namespace {
const bool actionsRegistered = [] {
    using Fn = std::function<void(Boosts&, const ActionArgs&)>;
    // clickOnBoost is virtual, so this one action on the base reaches the subclass's own version.
    SceneActions::get().add<Boosts>("clickOnBoost", Fn([](Boosts& b, const ActionArgs&) { b.clickOnBoost(); }));
    return true;
}();
} // namespace

Boosts::Boosts() = default;
Boosts::~Boosts() = default;

// The base does nothing on these four; a subclass overrides them and passes its kind to the shared
// bodies below.
void Boosts::clickOnBoost() {}
void Boosts::boostItem() {}
void Boosts::unBoostItem() {}
void Boosts::updateBoosts() {}

// With the button off, a boost already in use can't be tapped again and deselected.
void Boosts::boostItemUnderUse() {
    if (auto* button = getComponent<Button>()) button->interactable = false;
    boostItemCommon();
}

void Boosts::boostItemCommon() {
    isBuy = true;
    if (GameObject* mark = gameObject()->child(0)) mark->setActive(true);
    if (GameObject* badge = gameObject()->child(1)) badge->setActive(false);
}

void Boosts::unBoostItemCommon() {
    isBuy = false;
    if (textForNumberOfBoosts) textForNumberOfBoosts->text = std::to_string(numberOfBoostsAvailable);
    if (GameObject* mark = gameObject()->child(0)) mark->setActive(false);
    if (GameObject* badge = gameObject()->child(1)) badge->setActive(true);
}

// The badge is hidden first so that one from an earlier job doesn't stay. The whole text must
// match: "12-2" does not match "12-20".
void Boosts::showRecomendIfNeeded(const std::string& levelNumber) {
    if (!Recomended) return;
    Recomended->setActive(false);
    for (const std::string& l : recomendedLevels)
        if (l == levelNumber) Recomended->setActive(true);
}

int Boosts::stockOf(const BoostKind& kind) {
    return GameEconomy::instance ? (GameEconomy::instance->*kind.stock)() : 0;
}

// The level must be above the limit: with openAboveLevel 6, a stored level of 6 stays locked and 7
// opens. The first opening stores firstUseKey and grants the free try; the next openCheck finds
// the key set and clears isFirstTry.
void Boosts::openCheck(const BoostKind& kind) {
    numberOfBoostsAvailable = stockOf(kind);
    if (textForNumberOfBoosts)
        textForNumberOfBoosts->text = numberOfBoostsAvailable == 0 ? "+" : std::to_string(numberOfBoostsAvailable);
    PreferenceStore& prefs = engine().prefs();
    if (prefs.getInt(GameConstants::levelNumber, 0) > kind.openAboveLevel) {
        if (prefs.getInt(kind.firstUseKey, 0) == 0) {
            prefs.setInt(kind.firstUseKey, 1);
            if (Tutorial::instance) Tutorial::instance->MoveHandOnPositionAndClick(gameObject());
            isFirstTry = true;
        } else {
            isFirstTry = false;
        }
        if (auto* image = getComponent<Image>()) {
            image->color = Color{1.0f, 1.0f, 1.0f, 1.0f};
            if (changeImage) image->sprite = changeImage;
        }
        if (GameObject* badge = gameObject()->child(1)) badge->setActive(true);
        unlocked = true;
    } else {
        unlocked = false;
    }
    if (GameEconomy::instance) priceOfBoost = GameEconomy::instance->*kind.price;
}

// The order of the tests matters: a selected boost can be put back even when its stock is 0, and a
// locked one explains itself before any purchase is offered. updateBoosts runs first so an
// override can renew the stock being tested.
void Boosts::tap(const BoostKind& kind) {
    if (SoundManager::_instance) SoundManager::_instance->buttonSound(1.0f);
    if (Tutorial::instance) Tutorial::instance->offTutorial();
    updateBoosts();
    if (isBuy) {
        unBoostItem();
    } else if (!unlocked) {
        if (boostsManager) boostsManager->showInformation(unlockReqString);
    } else if (numberOfBoostsAvailable <= 0) {
        if (boostsManager) boostsManager->clickOnBoosts(this, isFirstTry);
    } else {
        boostItem();
    }
    (void)kind;
}

void Boosts::select(const BoostKind& kind) {
    engine().prefs().setInt(kind.selectionFlag, 1);
    boostItemCommon();
}

// Selecting took nothing from the stock, so clearing the flag is enough and nothing is paid back.
// The stock is read first because unBoostItemCommon prints it.
void Boosts::deselect(const BoostKind& kind) {
    numberOfBoostsAvailable = stockOf(kind);
    engine().prefs().setInt(kind.selectionFlag, 0);
    unBoostItemCommon();
}

void Boosts::refresh(const BoostKind& kind) {
    numberOfBoostsAvailable = stockOf(kind);
    if (textForNumberOfBoosts) textForNumberOfBoosts->text = std::to_string(numberOfBoostsAvailable);
}

void Boosts::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("boostsManager", boostsManager);
    v.field("Recomended", Recomended);
    v.field("changeImage", changeImage);
    v.field("textForNumberOfBoosts", textForNumberOfBoosts);
    v.field("boostNumber", boostNumber);
    v.field("textForStatemt", textForStatemt);
    v.field("unlockReqString", unlockReqString);
    v.field("recomendedLevels", recomendedLevels);
}

} // namespace qf
