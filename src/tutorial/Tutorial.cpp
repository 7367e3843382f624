/*
 * Turns a dish or step id into at most one hint on screen. The economy's gpNumber picks a step
 * machine, the chain walk finds the first step whose flag is still zero, stores that flag, then
 * places backdrop, hand and text bar for the step's target. The hand's pulse is two tweens whose
 * callbacks start each other until offTutorial or a new target kills the running one. Flags live
 * in the economy or straight in the preference store, and a step's read and write must use the
 * same one.
 */
#include "tutorial/Tutorial.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "shell/SceneActions.h"
#include "shell/SoundManager.h"
#include "state/GameEconomy.h"
#include "tutorial/StepMachines.h"

#include <functional>

namespace qf {

QF_REGISTER_COMPONENT(Tutorial);

namespace {

// A screen's close button also ends the hint that points into it.
const bool actionsRegistered = [] {
    using Fn = std::function<void(Tutorial&, const ActionArgs&)>;
    // The action's arguments are ignored, since hiding needs only the overlay itself.
    SceneActions::get().add<Tutorial>("offTutorial", Fn([](Tutorial& t, const ActionArgs&) { t.offTutorial(); }));
    return true;
}();

// A Ref can still be set while its object is already marked destroyed, so both are tested, the
// empty Ref first.
bool live(const Ref<GameObject>& o) { return o && !o->destroyed(); }

} // namespace

Tutorial::Tutorial() = default;
Tutorial::~Tutorial() = default;

void Tutorial::awake() {
    // The first overlay keeps the slot. A later one destroys its whole game object, not just this
    // component, and returns before touching instance.
    if (instance && instance != this) {
        engine().destroy(gameObject());
        return;
    }
    instance = this;
}

void Tutorial::onDestroy() {
    // A duplicate destroyed by awake also comes through here and must not clear the first
    // overlay's entry.
    if (instance == this) instance = nullptr;
}

// ---- Dispatch and the chain walk

void Tutorial::sendIDForTutorial(const std::string& id) {
    // Without an economy there is no gpNumber to select a machine, so the id is dropped and no
    // flag is written.
    if (!GameEconomy::instance) return;
    switch (GameEconomy::instance->gpNumber) {
    case 0: table1Tutorial(id); break;
    case 1: table2Tutorial(id); break;
    case 2: table3Tutorial(id); break;
    case 3: table4Tutorial(id); break;
    case 4: tableEvent1Tutorial(id); break;
    case 5: table6Tutorial(id); break;
    case 6: table7Tutorial(id); break;
    default: break;
    }
}

// These seven take a fixed machine and do not look at gpNumber, so a direct call works for
// whichever restaurant is being played.
void Tutorial::table1Tutorial(const std::string& id) { walkChain(stepMachine(0), id); }
void Tutorial::table2Tutorial(const std::string& id) { walkChain(stepMachine(1), id); }
void Tutorial::table3Tutorial(const std::string& id) { walkChain(stepMachine(2), id); }
void Tutorial::table4Tutorial(const std::string& id) { walkChain(stepMachine(3), id); }
void Tutorial::tableEvent1Tutorial(const std::string& id) { walkChain(stepMachine(4), id); }
void Tutorial::table6Tutorial(const std::string& id) { walkChain(stepMachine(5), id); }
void Tutorial::table7Tutorial(const std::string& id) { walkChain(stepMachine(6), id); }

// Each call plays one step at most. With stored flags 1, 2, 0 the first two steps are passed over
// and the third is stored and shown; the next call with that id finds nothing left and does
// nothing.
void Tutorial::walkChain(const StepMachine* machine, const std::string& id) {
    if (!machine || id.empty()) return;
    const StepChain* chain = machine->find(id);
    if (!chain) return;
    for (const TutorialStep& step : chain->steps) {
        const std::string key = step.playedFlagKey();
        // The kitchen stores 2 in some flags to act once; every non-zero value is played.
        if (readFlag(key, step.direct) != 0) continue;
        // Stored before showing, so a step counts as played even when nothing can be shown.
        writeFlag(key, step.direct);
        typeWordOnDialogueOfCharacter(std::string(step.shownText()), step.target);
        return;
    }
}

// A key missing from the preference store reads as 0, not played. Without an economy, steps not
// marked direct use that store too.
int Tutorial::readFlag(const std::string& key, bool direct) const {
    if (!direct && GameEconomy::instance) return GameEconomy::instance->getPreffrenceValue(key);
    return engine().prefs().getInt(key, 0);
}

// The branch must mirror readFlag, or a flag written in one place would be looked up in the other
// and the step would repeat. walkChain calls this only after reading 0, so a stored 2 is not
// overwritten.
void Tutorial::writeFlag(const std::string& key, bool direct) {
    if (!direct && GameEconomy::instance) GameEconomy::instance->setPreffrenceValue(key, 1);
    else engine().prefs().setInt(key, 1);
}

// ---- Showing and hiding

bool Tutorial::overlayActive() const { return gameObject()->activeInHierarchy(); }

void Tutorial::reportOnce(const std::string& what) {
    if (reported_) return;
    reported_ = true;
    engine().platform().log("Tutorial overlay \"" + gameObject()->path() + "\": " + what +
                            "; steps are stored as played but not shown");
}

void Tutorial::typeWordOnDialogueOfCharacter(const std::string& text, int positionOfBg) {
    if (SoundManager::_instance) SoundManager::_instance->itemThrowSound(1.0f);
    if (!overlayActive()) return;

    // The bounds are tested before indexing: with five targets, 5 stops at the size test. This
    // check and the anchor check come before any change, so a set-up fault leaves the hint already
    // on screen as it was.
    if (positionOfBg < 0 || positionOfBg >= static_cast<int>(objectsForTutorial.size()) ||
        !live(objectsForTutorial[positionOfBg])) {
        reportOnce("step target " + std::to_string(positionOfBg) + " has no live object");
        return;
    }
    if (dialogueBarPositions.size() < 3 || !live(dialogueBarPositions[2])) {
        reportOnce("the text bar needs three anchors");
        return;
    }
    GameObject* target = objectsForTutorial[positionOfBg].get();

    // On a first tutorial level only what has been pointed at takes taps.
    if (auto* image = target->getComponent<Image>()) image->raycastTarget = true;
    // The backdrop is moved before it is activated, so it does not appear at its former place.
    if (live(bgForTutorial)) bgForTutorial->transform().setPosition(target->transform().position());
    MoveHandOnPositionAndClick(target);
    if (live(bgForTutorial)) bgForTutorial->setActive(true);
    // Without a bar the step still shows its backdrop and hand.
    if (!live(dialogueBar)) return;
    dialogueBar->setActive(true);
    if (textOfCharecter) textOfCharecter->text = text;

    Transform& bar = dialogueBar->transform();
    // The new slide starts from wherever the bar is now, and an older slide must not pull on the
    // same transform.
    engine().tweens().kill(&bar);
    Ref<GameObject> barRef = dialogueBar;
    engine()
        .tweens()
        .move(bar, dialogueBarPositions[2]->transform().position(), slideTime)
        .setEase(Ease::OutBack)
        .onComplete([barRef] {
            if (barRef) barRef->setActive(true);
        });
}

void Tutorial::MoveHandOnPositionAndClick(GameObject* position) {
    // A refused call returns before handTarget_ changes, so the hand stays with its earlier
    // target.
    if (!position || position->destroyed() || !overlayActive() || !live(hand)) return;
    handTarget_ = position;
    hand->setActive(true);
    hand->transform().setPosition(position->transform().position());
    pulseUp();
}

// The pulse repeats until hiding or a new target stops it; at its top the hand returns to the
// target, so it follows a target that moves.
void Tutorial::pulseUp() {
    // Checked again on each half, because the hand may be destroyed while a tween runs. One full
    // beat goes to 1.2 in 0.3 and back to 1 in 0.3, 0.6 in all.
    if (!live(hand)) return;
    Transform& t = hand->transform();
    engine().tweens().kill(&t);
    Ref<Tutorial> self(this);
    engine().tweens().scale(t, pulseScale, pulseTime).setEase(Ease::InOutSine).onComplete([self] {
        if (self) self->pulseDown();
    });
}

void Tutorial::pulseDown() {
    if (!live(hand)) return;
    Transform& t = hand->transform();
    // If the target is gone, the hand keeps pulsing where it last stood.
    if (live(handTarget_)) t.setPosition(handTarget_->transform().position());
    Ref<Tutorial> self(this);
    engine().tweens().scale(t, 1.0f, pulseTime).setEase(Ease::InOutSine).onComplete([self] {
        if (self) self->pulseUp();
    });
}

// Each part is checked separately, so an incomplete overlay hides what it has. Targets opened to
// taps by earlier steps stay open.
void Tutorial::offTutorial() {
    if (live(bgForTutorial)) bgForTutorial->setActive(false);
    if (live(hand)) {
        // This ends the pulse: neither half checks whether the hand is active.
        engine().tweens().kill(&hand->transform());
        hand->setActive(false);
    }
    handTarget_ = nullptr;
    const int rest = engine().random().range(0, 2);
    if (!live(dialogueBar)) return;
    // A slide still running would bring the hidden bar back to the shown place.
    engine().tweens().kill(&dialogueBar->transform());
    dialogueBar->setActive(false);
    // With no live anchor at this index the hidden bar stays where it was.
    if (rest < static_cast<int>(dialogueBarPositions.size()) && live(dialogueBarPositions[rest]))
        dialogueBar->transform().setPosition(dialogueBarPositions[rest]->transform().position());
}

void Tutorial::clickOnOnButton(GameObject* objectToOff) {
    if (SoundManager::_instance) SoundManager::_instance->buttonSound(1.0f);
    if (objectToOff) objectToOff->setActive(false);
}

// handTarget_ and reported_ are run-time state and are not visited.
void Tutorial::visitFields(FieldVisitor& v) {
    v.field("hand", hand);
    v.field("objectsForTutorial", objectsForTutorial);
    v.field("dialogueBar", dialogueBar);
    v.field("dialogueBarPositions", dialogueBarPositions);
    v.field("textOfCharecter", textOfCharecter);
    v.field("bgForTutorial", bgForTutorial);
}

} // namespace qf
