/*
 * Opens a gate once the letter total reaches its requirement and places the level nodes it guards.
 * The first visit with enough letters stores a flag and plays the reveal as a coroutine; later
 * visits find the flag and set the finished state at once. Revealing the nodes is left to the
 * inherited helpers.
 */
#include "progression/EventGift.h"

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "progression/GiftManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "progression/MapKeys.h"
#include "state/GameConstants.h"

namespace qf {

QF_REGISTER_COMPONENT(EventGift);

EventGift::EventGift() = default;
EventGift::~EventGift() = default;

// The event's name is part of the key, so gates with the same number in different events keep
// separate flags.
std::string EventGift::eventFlagKey() const {
    return mapkeys::join(GameConstants::eventGiftOpenStatus, eventGiftName, giftNumber);
}

void EventGift::disableButton() {
    if (auto* b = gameObject()->getComponent<Button>()) b->interactable = false;
}

void EventGift::updateGiftStatus(int totalletters, int levelsDone) {
    if (totalletters < lettersRequired) {
        if (lettersText) lettersText->text = std::to_string(totalletters) + "/" + std::to_string(lettersRequired);
        return;
    }
    PreferenceStore& prefs = engine().prefs();
    if (prefs.getInt(eventFlagKey(), 0) == 0) {
        // The flag is stored before the animation starts, so a reveal cut short still counts as
        // opened on the next visit.
        prefs.setInt(eventFlagKey(), 1);
        startCoroutine(openGift(levelsDone));
        return;
    }
    // An open letter gate stays on the map, open and no longer tappable.
    if (lettersText && lettersText->gameObject()->parent()) lettersText->gameObject()->parent()->setActive(false);
    showOpenFace();
    disableButton();
    revealAll(levelsDone);
}

Routine EventGift::openGift(int levelsDone) {
    // The button is switched off before the first wait, so the gate takes no taps during the
    // reveal.
    disableButton();
    co_await revealInTurn(levelsDone);
    showOpenFace();
    if (lettersText && lettersText->gameObject()->parent()) lettersText->gameObject()->parent()->setActive(false);
}

void EventGift::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("giftMAnager", giftMAnager);
    v.field("levels", levels);
    v.field("levelPositions", levelPositions);
    v.field("lettersText", lettersText);
    v.field("openGiftSprite", openGiftSprite);
    v.field("eventGiftName", eventGiftName);
    v.field("lettersRequired", lettersRequired);
    v.field("giftNumber", giftNumber);
}

} // namespace qf
