/*
 * Draws a level node from the event's stored progress and lets it be tapped when its checks pass.
 * playAnimations is the entry point: it reads the node's number from its name, starts from the
 * locked face and then overrides that for the current or a finished level. Preference keys are
 * joined from the event name and the level number, so events do not share progress.
 */
#include "progression/EventLevel.h"

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "progression/LevelManager.h"
#include "progression/MapKeys.h"
#include "shell/SoundManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(EventLevel);

using mapkeys::isAddedOf;
using mapkeys::join;

EventLevel::EventLevel() = default;
EventLevel::~EventLevel() = default;

void EventLevel::playAnimations(int levelValue) {
    PreferenceStore& prefs = engine().prefs();
    levelNumber = numberFromName();
    setFace(lockImage);
    // Gift::revealAt sets this flag just before calling here, so a node from an opened gate pulses
    // up to 1.2 and back.
    if (isGiftOpened) {
        gameObject()->setActive(true);
        Ref<GameObject> self(gameObject());
        // The node may be destroyed before the first tween ends, hence the Ref tested in the
        // callback.
        engine().tweens().scale(transform(), 1.2f, 0.3f).onComplete([self] {
            if (self) self->engine().tweens().scale(self->transform(), 1.0f, 0.3f);
        });
    }
    subLevelNumbers = prefs.getInt(join(GameConstants::levelNumber, eventName, GameConstants::subLevels, levelNumber), 1);
    checkIsLevelOpen();
    // With levelValue 4, node 5 is the current one and gets the marker, nodes 1 to 4 are drawn as
    // done, and node 6 keeps the lock.
    if (levelValue + 1 == levelNumber) {
        setFace(unlockLevelStone);
        setMarker(true);
        letterAndButtonStatus();
    }
    if (levelValue >= levelNumber) {
        drawDone(join(GameConstants::eventLettersGot, eventName, levelNumber),
                 join(GameConstants::eventLettersGot, isAddedOf, eventName, levelNumber),
                 join(GameConstants::eventLettersValue, eventName));
        letterAndButtonStatus();
    }
    if (text)
        if (auto* label = text->getComponent<Text>()) label->text = std::to_string(levelNumber);
}

void EventLevel::checkIsLevelOpen() {
    // With nothing stored the letter count reads as 1, so a node requiring 0 or 1 letters is open
    // from the start.
    isOpen = engine().prefs().getInt(join(GameConstants::eventLettersValue, eventName), 1) >= requiredLetters;
}

void EventLevel::letterAndButtonStatus() {
    // The regular status with the letter's own "isAdded of" flag.
    if (text) text->setActive(true);
    if (levelManager) levelManager->changeScrollValue(this);
    if (auto* b = gameObject()->getComponent<Button>()) {
        b->setEnabled(true);
        b->interactable = true;
    }
    // The letter stays visible until its "isAdded of" flag is 1, so one already added is not
    // offered again.
    if (keyObject && engine().prefs().getInt(join(GameConstants::eventLettersGot, isAddedOf, eventName, levelNumber), 0) != 1)
        keyObject->setActive(true);
}

Routine EventLevel::letterAddAnimation() { return keyAddAnimation(); }

void EventLevel::selectLevel() {
    if (!passTapChecks(requiredLetters, true, eventName)) return;
    levelManager->showTargetScreen();
}

void EventLevel::visitFields(FieldVisitor& v) {
    Level::visitFields(v);
    v.field("requiredLetters", requiredLetters);
    v.field("slotLetters", slotLetters);
    v.field("eventName", eventName);
}

} // namespace qf
