/*
 * Handles taps, unlocking and the double-tap throw-away for servable items, leaving serving and
 * dish matching to overrides. A tap goes to serveOrder only when the item is clickable and not in
 * flight. The doubleTap counter is shared between applyDoubleTapRule, which raises it, and a
 * delayed routine, which clears it.
 */
#include "kitchen/OrderServingScript.h"

#include "engine/Animation.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "kitchen/PlateManager.h"
#include "state/GameEconomy.h"
#include "shell/SoundManager.h"
#include "state/GameConstants.h"

#include <string>

namespace qf {

QF_REGISTER_COMPONENT(OrderServingScript);

OrderServingScript::OrderServingScript() = default;
OrderServingScript::~OrderServingScript() = default;

void OrderServingScript::onPointerClick() {
    // On its way to a customer the item is no longer on the counter.
    if (isInFlight()) return;
    if (isClickable) {
        serveOrder();
        return;
    }
    if (auto* anim = getComponent<Animation>()) anim->play("Click Item");
}

void OrderServingScript::onItemTap() { onPointerClick(); }

void OrderServingScript::DoActiveItems() {
    PreferenceStore& prefs = engine().prefs();
    // The saved keys are built from the object's name, so renaming the object makes it lose its
    // stored unlock.
    const std::string key = std::string(GameConstants::unlockItemsStatus) + gameObject()->name();
    if (prefs.getInt(key, 0) == 1 || byDefaultUnlock) {
        const std::string shownKey = key + "Particles";
        // A second key, ending in "Particles", remembers that the unlock effect was shown, so the
        // particles and sound come once and not at every job start.
        if (prefs.getInt(shownKey, 0) == 0) {
            prefs.setInt(shownKey, 1);
            if (unlockParticles) unlockParticles->setActive(true);
            if (SoundManager::_instance) SoundManager::_instance->upgradeItemSound(1.0f);
        }
        gameObject()->setActive(true);
    } else {
        gameObject()->setActive(false);
    }
}

void OrderServingScript::resetProductID() { idOfProduct.clear(); }
void OrderServingScript::onServingAction() {}
void OrderServingScript::autoServePowerUpisActive() { isAutoServeOn = true; }
void OrderServingScript::findId() {}
void OrderServingScript::serveOrder() {}
void OrderServingScript::increaseDoubleTapCounter() {}

// Example: a first tap raises the counter to 1 and opens the window; another 0.3 s later makes it
// 2 and bins the item. Had that second tap come after 0.6 s, the counter would already be back at
// 0 and would only reach 1.
void OrderServingScript::applyDoubleTapRule(PlateManager* manager) {
    ++doubleTap;
    if (doubleTap > 1) {
        if (SoundManager::_instance) SoundManager::_instance->trashSound(1.0f);
        // Taking the image out of tap detection keeps further taps from binning the same item
        // again.
        if (auto* image = getComponent<Image>()) image->raycastTarget = false;
        if (manager) {
            manager->trashItem(gameObject());
            if (GameEconomy::instance) manager->itemIsInBin(GameEconomy::instance->binStatusNumber);
        }
    }
    // The old wait is stopped first, so the 0.5 s runs from the latest tap and an earlier routine
    // cannot clear the counter too soon.
    stopDoubleTapCoroutine();
    if (gameObject()->activeInHierarchy()) doubleTapCorouitne = startCoroutine(startDoubleTapCoroutine());
}

Routine OrderServingScript::startDoubleTapCoroutine() {
    co_await WaitForSeconds{0.5};
    doubleTap = 0;
}

void OrderServingScript::stopDoubleTapCoroutine() {
    if (doubleTapCorouitne) stopCoroutine(doubleTapCorouitne);
}

void OrderServingScript::visitFields(FieldVisitor& v) {
    v.field("orderNames", orderNames);
    v.field("idOfProduct", idOfProduct);
    v.field("unlockParticles", unlockParticles);
    v.field("priceOfServingItem", priceOfServingItem);
    v.field("isDrink", isDrink);
    v.field("isServed", isServed);
    v.field("isSentToCustomer", isSentToCustomer);
    v.field("isClickable", isClickable);
    v.field("byDefaultUnlock", byDefaultUnlock);
    v.field("isAutoServeOn", isAutoServeOn);
    v.field("doubleTap", doubleTap);
}

} // namespace qf
