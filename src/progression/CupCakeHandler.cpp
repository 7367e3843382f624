/*
 * Runs a cupcake maker whose baking countdown is saved and resumed across pauses and restarts. Two
 * stored values give its state: not started yet, baking, or started with no timer running, which
 * means a batch is ready. The countdown's end shows the batch, collecting it credits the cupcakes,
 * and that starts the next bake. awake must configure the countdown before the other methods use
 * it.
 */
#include "progression/CupCakeHandler.h"

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "state/GameConstants.h"
#include "shell/SceneActions.h"
#include "state/GameEconomy.h"

#include <functional>

namespace qf {

QF_REGISTER_COMPONENT(CupCakeHandler);

CupCakeHandler::CupCakeHandler() = default;
CupCakeHandler::~CupCakeHandler() = default;

namespace {
constexpr std::string_view makerStarted = "isCupCakeMakerStartMAking";
void setShown(const Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}
// The ready batch is the button that collects it.
const bool actionsRegistered = [] {
    using Fn = std::function<void(CupCakeHandler&, const ActionArgs&)>;
    SceneActions::get().add<CupCakeHandler>("collectCupCakes",
                                            Fn([](CupCakeHandler& c, const ActionArgs&) { c.collectCupCakes(); }));
    return true;
}();
} // namespace

void CupCakeHandler::awake() {
    RealTimeCountdown::Config c;
    c.runningKey = GameConstants::isTimerRunningForCupCakeMaker;
    c.stampKey = GameConstants::cupCakeMakerTimeInMiliSecondsToStore;
    c.secondsKey = GameConstants::cupCakeMakerTimeToStore;
    c.form = RealTimeCountdown::Form::HoursMinutesSeconds;
    c.secondsPerMinute = 59;
    c.show = [this](const std::string& s) {
        for (auto& t : textForMakerTimer)
            if (t) t->text = s;
    };
    // The end of a bake during play leads to the same method as a finished bake found by
    // calculateTimer, so both show the batch alike.
    c.onEnd = [this] { makeAppearCupCakes(); };
    countdown.configure(*this, std::move(c));
}

// Returns false and changes nothing once the level is above opensAboveLevel. It has to follow
// calculateTimer, which shows the timer and upgrade button that this hides again.
bool CupCakeHandler::showClosedIfClosed() {
    if (engine().prefs().getInt(GameConstants::levelNumber, 0) > opensAboveLevel) return false;
    if (maker) {
        if (auto* button = maker->getComponent<Button>()) button->interactable = true;
        if (makerSprite) maker->sprite = makerSprite;
    }
    setShown(timerPart, false);
    setShown(upgradeButton, false);
    return true;
}

void CupCakeHandler::start() {
    calculateTimer();
    if (showClosedIfClosed()) return;
    PreferenceStore& prefs = engine().prefs();
    // Happens once, on the first start with the maker open: the gift is credited and the first
    // bake begins. Until then calculateTimer shows no batch, because makerStarted is still 0.
    if (prefs.getInt(makerStarted, 0) == 0) {
        prefs.setInt(makerStarted, 1);
        if (GameEconomy::instance) GameEconomy::instance->SET_GET_TOTAL_CUPCAKE_OF_GAME(firstGift);
        showBalance();
        startCupCakeMaking();
    }
}

void CupCakeHandler::showBalance() {
    if (cupCakeText && GameEconomy::instance)
        cupCakeText->text = std::to_string(GameEconomy::instance->SET_GET_TOTAL_CUPCAKE_OF_GAME());
}

void CupCakeHandler::calculateTimer() {
    setShown(timerPart, true);
    setShown(upgradeButton, true);
    showBalance();
    // The quotient reaches 1 when the count equals maxUpgrades: with a maximum of 5, 4 upgrades
    // keep the button and 5 hide it.
    if (GameEconomy::instance && GameEconomy::instance->SET_GET_NUMBER_OF_DELIVERY_CUPCAKE() / maxUpgrades >= 1)
        setShown(upgradeButton, false);
    if (countdown.resume())
        countdown.restartTicking();
    else if (engine().prefs().getInt(makerStarted, 0) == 1)
        makeAppearCupCakes();
}

// Pause, quit and destruction all come through here, so the countdown is stored whichever way the
// player leaves.
void CupCakeHandler::cupCakeMakerValuesOnApllicationQuit() { countdown.save(); }

void CupCakeHandler::startCupCakeMaking() {
    countdown.startFromMinutes(countdown.atLeastOne(timer, "The cupcake maker's baking time"));
    countdown.restartTicking();
}

void CupCakeHandler::makeAppearCupCakes() {
    countdown.stopTicking();
    // collectCupCakes refuses while this key is 1, so it must be cleared before the batch can be
    // tapped.
    engine().prefs().setInt(GameConstants::isTimerRunningForCupCakeMaker, 0);
    setShown(cupCakeAppear, true);
    setShown(timerPart, false);
}

void CupCakeHandler::collectCupCakes() {
    PreferenceStore& prefs = engine().prefs();
    // Only a ready batch is collected: a second tap while the jar fills collects nothing.
    if (prefs.getInt(GameConstants::isTimerRunningForCupCakeMaker, 0) == 1 || prefs.getInt(makerStarted, 0) != 1) return;
    GameEconomy* economy = GameEconomy::instance;
    setShown(timerPart, true);
    setShown(cupCakeAppear, false);
    if (economy && cupCakeForCloning) {
        // One copy flies for each cupcake of the batch. The copies are only for show; the balance
        // below is credited at once and doesn't wait for them to land.
        for (int i = 0; i < economy->SET_GET_DELIVERY_CUPCAKE_OF_GAME(); ++i) {
            GameObject* clone = engine().instantiate(*cupCakeForCloning, cupCakeForCollection.get());
            clone->transform().setPosition(cupCakeForCloning->transform().position());
            clone->transform().localScale = {0.4f, 0.4f};
            clone->setActive(true);
            startCoroutine(animateCupCake(Ref<GameObject>(clone)));
        }
    }
    if (economy) economy->SET_GET_TOTAL_CUPCAKE_OF_GAME(economy->SET_GET_DELIVERY_CUPCAKE_OF_GAME());
    showBalance();
    startCupCakeMaking();
}

Routine CupCakeHandler::animateCupCake(Ref<GameObject> clone) {
    // Each copy gets its own flight time from 1 to 4 seconds, so they arrive spread out. The wait
    // uses the same t, which removes the copy as its move ends.
    float t = engine().random().range(1.0f, 4.0f);
    if (clone && cupCakeForCollection)
        engine().tweens().move(clone->transform(), cupCakeForCollection->transform().position(), t);
    co_await WaitForSeconds{t};
    // The copy and the jar are tested after the wait, since either may have been destroyed
    // meanwhile.
    if (clone) engine().destroy(clone.get());
    if (GameObject* jar = cupCakeForCollection.get()) {
        Ref<GameObject> keep(jar);
        // A short pulse for each arrival: the jar scales to 0.8, then settles at 0.7. The second
        // step is started from the first one's end so they don't run together.
        engine().tweens().scale(jar->transform(), 0.8f, 0.2f).onComplete([keep] {
            if (keep) keep->engine().tweens().scale(keep->transform(), 0.7f, 0.2f);
        });
    }
}

void CupCakeHandler::onApplicationPause(bool paused) {
    if (paused) {
        cupCakeMakerValuesOnApllicationQuit();
        return;
    }
    // On return the display is rebuilt from the countdown, so a bake that is over shows its batch
    // and one still running ticks on.
    calculateTimer();
    // A closed maker keeps its closed look over a return from a pause.
    showClosedIfClosed();
}

void CupCakeHandler::onApplicationQuit() { cupCakeMakerValuesOnApllicationQuit(); }

void CupCakeHandler::onDestroy() { cupCakeMakerValuesOnApllicationQuit(); }

void CupCakeHandler::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("upgradeButton", upgradeButton);
    v.field("timerPart", timerPart);
    v.field("cupCakeAppear", cupCakeAppear);
    v.field("cupCakeForCloning", cupCakeForCloning);
    v.field("textForMakerTimer", textForMakerTimer);
    v.field("cupCakeText", cupCakeText);
    v.field("maker", maker);
    v.field("makerSprite", makerSprite);
    v.field("cupCakeForCollection", cupCakeForCollection);
    v.field("timer", timer);
    v.field("priceOfUpgradeMaker", priceOfUpgradeMaker);
    v.field("priceOfInstantDelivery", priceOfInstantDelivery);
}

} // namespace qf
