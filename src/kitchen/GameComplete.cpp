/*
 * Ends a job. levelCompleted grants gems, stores progress and starts the reward count; levelFailed
 * takes energy and shows how much of the target was reached. Each pops its dialog, and the failed
 * one freezes time once the pop is over, which is why the leaving buttons first go through
 * commonThings to set time running again. Reward counts are routines that share the same texts and
 * rows, so they are started through startCountUp, which runs them one after another.
 */
#include "kitchen/GameComplete.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleEffect.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "kitchen/Table.h"
#include "shell/SceneActions.h"
#include "shell/SoundManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

#include <functional>
#include <string>

namespace qf {

QF_REGISTER_COMPONENT(GameComplete);

namespace {

// The results dialogs' buttons.
const bool actionsRegistered = [] {
    using Fn = std::function<void(GameComplete&, const ActionArgs&)>;
    // Runs during static initialisation, before a scene button can look up one of these names.
    SceneActions& a = SceneActions::get();
    a.add<GameComplete>("clickOnReplay", Fn([](GameComplete& g, const ActionArgs&) { g.clickOnReplay(); }));
    a.add<GameComplete>("clickOnHome", Fn([](GameComplete& g, const ActionArgs&) { g.clickOnHome(); }));
    a.add<GameComplete>("clickOnNext", Fn([](GameComplete& g, const ActionArgs&) { g.clickOnNext(); }));
    a.add<GameComplete>("openFacebookPage", Fn([](GameComplete& g, const ActionArgs&) { g.openFacebookPage(); }));
    a.add<GameComplete>("rewardOnRewardedVideo", Fn([](GameComplete& g, const ActionArgs&) { g.rewardOnRewardedVideo(); }));
    return true;
}();

SoundManager* sound() { return SoundManager::_instance; }
GameEconomy* economy() { return GameEconomy::instance; }

void setText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}

// An index past the end and an empty Ref both give null, so callers need just one test.
template <class T>
T* at(const std::vector<Ref<T>>& v, size_t i) {
    return i < v.size() ? v[i].get() : nullptr;
}

// Results dialogs pop to 1.2 and back in 0.3 s each.
void popResults(GameObject* d, std::function<void()> done = {}) {
    // Without a dialog done is not called either, so a failed job then leaves time running.
    if (!d) return;
    if (GameObject* p = d->parent()) p->setActive(true);
    d->setActive(true);
    Ref<GameObject> keep(d);
    // done comes after both scalings, 0.6 s in. levelFailed relies on this to freeze time only
    // when the pop has finished.
    d->engine().tweens().scale(d->transform(), 1.2f, 0.3f).onComplete([keep, done = std::move(done)] {
        if (!keep) return;
        keep->engine().tweens().scale(keep->transform(), 1.0f, 0.3f).onComplete([done] {
            if (done) done();
        });
    });
}

// Sub-levels count from 0 but are shown from 1: level 3 with sub-level 1 reads "Level 3 - 2".
std::string jobTitle(const Table& t) {
    return "Level " + std::to_string(t.levelNumber) + " - " + std::to_string(t.subLevelNumber + 1);
}

} // namespace

GameComplete::GameComplete() = default;
GameComplete::~GameComplete() = default;

void GameComplete::levelCompleted() {
    Table* t = table.get();
    if (!t) return;
    GameEconomy* e = economy();
    // Sub-level 0 gives 2 gems, 1 gives 3, and 2 or higher gives 5. The amount stays in the member
    // because countTotalCoins shows it seconds later.
    randomGemsToAdd = t->subLevelNumber <= 0 ? 2 : (t->subLevelNumber == 1 ? 3 : 5);
    if (e) e->SET_GET_TOTAL_GEMS_OF_GAME(randomGemsToAdd);
    t->showGems();
    t->showCoins();

    // Without an economy nothing is stored, but the dialog and the count still play.
    if (e) {
        const std::string level = std::to_string(t->levelNumber);
        const std::string job = std::to_string(t->subLevelNumber + 1);
        // The event name joins the base before any key is built from it, so an event keeps its
        // progress apart from the normal levels and from other events.
        std::string base(GameConstants::levelNumber);
        std::string flagKey;
        if (t->isEventTable) {
            std::string event = engine().prefs().getString(GameConstants::selectedEventName, "EVENT_1");
            base += event;
            flagKey = std::string(GameConstants::eventLettersGot) + event + level;
        } else {
            flagKey = std::string(GameConstants::keyGot) + level;
        }
        // Only ever raised: finishing level 2 again after level 5 leaves 5 in place.
        if (e->getPreffrenceValue(base) < t->levelNumber) e->setPreffrenceValue(base, t->levelNumber);
        e->setPreffrenceValue(flagKey, t->targetLKeys);
        e->setPreffrenceValue(base + std::string(GameConstants::subLevels) + level, t->subLevelNumber + 1);
        e->setPreffrenceValue(GameConstants::coinsAndGemsAnimationPlay, 1);
    }

    if (sound()) {
        sound()->stopMusic();
        sound()->levelCompleteSound(1.0f);
    }
    if (Text* title = at(levelText, 0)) title->text = jobTitle(*t);
    popResults(levelCompleteDialogue.get());
    startCountUp(countTotalCoins());
    for (auto& stars : starsParticles)
        if (stars) stars->gameObject()->setActive(true);
}

// True only when a point was really taken. The flag is set before the balance is checked, so a
// first call at zero energy also uses up the job's one chance, and later calls return false.
bool GameComplete::takeEnergyOfJob() {
    if (energyTaken_) return false;
    energyTaken_ = true;
    GameEconomy* e = economy();
    // Energy at 0 stays 0: a fail never leaves the player owing energy.
    if (!e || e->SET_GET_TOTAL_ENERGY_OF_GAME() <= 0) return false;
    e->SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
    return true;
}

void GameComplete::levelFailed() {
    Table* t = table.get();
    if (!t) return;
    setText(earnedCoinsOnLevelFail, std::to_string(t->currentCoins));
    takeEnergyOfJob();
    if (t->sideTarget != 0 && sideTarget) {
        // A negative sideTarget turns into a huge n, so its sign is tested before n is used as an
        // index. Without a matching sprite the image is still shown, with the sprite it had.
        size_t n = static_cast<size_t>(t->sideTarget);
        if (t->sideTarget > 0 && n < sideTargetSprite.size()) sideTarget->sprite = sideTargetSprite[n];
        sideTarget->setNativeSize();
        sideTarget->setEnabled(true);
    }
    if (sound()) {
        sound()->stopMusic();
        sound()->levelFailSound(1.0f);
    }
    if (Text* title = at(levelText, 1)) title->text = jobTitle(*t);
    if (targetImageOnLevelFail && t->currentTask >= 0 && t->currentTask < static_cast<int>(targetImageSprite.size()))
        targetImageOnLevelFail->sprite = targetImageSprite[static_cast<size_t>(t->currentTask)];
    // Coins are the default for any task other than 1 and 2. In task 1 with 7 of 10 dishes served,
    // the two texts read "7" and "/10".
    int reached = t->currentCoins, wanted = t->targetLCoins;
    if (t->currentTask == 1) {
        reached = t->serveDishes;
        wanted = t->targetLDishes;
    } else if (t->currentTask == 2) {
        reached = t->thumbsUp;
        wanted = t->targetLThumbsUp;
    }
    if (Text* x = at(targetTextForLevelFail, 0)) x->text = std::to_string(reached);
    if (Text* x = at(targetTextForLevelFail, 1)) x->text = "/" + std::to_string(wanted);
    Ref<GameComplete> self(this);
    popResults(levelFailDialogue.get(), [self] {
        if (self) self->engine().time().setTimeScale(0.0f);
    });
    t->showCoins();
    t->showGems();
}

void GameComplete::rewardOnRewardedVideo() {
    Table* t = table.get();
    if (!t) return;
    // Twice the job's coins, so 150 earned gives 300. This amount is what the count ends on, not
    // the player's new balance.
    int reward = 2 * t->currentCoins;
    startCountUp(countRewardOfWatchVideo(reward));
    if (economy()) economy()->SET_GET_TOTAL_COINS_OF_GAME(reward);
    t->showCoins();
    if (sound()) sound()->coinsCountSound(1.0f);
    if (GameObject* second = at(nextButtons, 1)) second->setActive(false);
    if (GameObject* first = at(nextButtons, 0); first && nextButtonPos)
        first->transform().setPosition(nextButtonPos->position());
}

void GameComplete::commonThings() {
    // levelFailed may have left the time scale at 0, and it would otherwise still be 0 after the
    // scene change.
    engine().time().setTimeScale(1.0f);
    if (sound()) sound()->buttonSound(1.0f);
}

void GameComplete::leaveToMap() {
    if (table) table->changeScene(table->levelSceneName);
}

// Takes the same way out as clickOnHome; the difference lies in the stored values, which name this
// job and must be written before the scene changes.
void GameComplete::clickOnReplay() {
    commonThings();
    if (GameEconomy* e = economy(); e && table) {
        e->setPreffrenceValue(GameConstants::shouldTargetScreenOn, 1);
        e->setPreffrenceValue(GameConstants::selectedLevelNumber, table->levelNumber);
        e->setPreffrenceValue(GameConstants::selectedSubLevelNumber, table->subLevelNumber);
    }
    leaveToMap();
}

void GameComplete::clickOnHome() {
    commonThings();
    leaveToMap();
}

void GameComplete::clickOnNext() {
    commonThings();
    leaveToMap();
}

void GameComplete::openFacebookPage() {
    if (sound()) sound()->buttonSound(1.0f);
}

// The member then holds the waiting routine, not the one it waits for, so a third request queues
// behind the second.
void GameComplete::startCountUp(Routine routine) {
    // One count-up at a time: a video reward asked for during the results count waits for it.
    if (countCoroutine_ && engine().routines().isRunning(countCoroutine_))
        countCoroutine_ = startCoroutine(afterCountUp(countCoroutine_, std::move(routine)));
    else
        countCoroutine_ = startCoroutine(std::move(routine));
}

// Both parameters are taken by value, so the coroutine keeps them alive across its waits.
Routine GameComplete::afterCountUp(RoutineHandle previous, Routine next) {
    while (engine().routines().isRunning(previous)) co_await nextFrame();
    // Awaited to its end, so this routine counts as running for as long as the queued count does.
    co_await std::move(next);
}

// Grows the row to 1.2, then shrinks it to 1. With waitAfterSettle false it returns as the
// shrinking starts, so the coin ticks begin during it.
Routine GameComplete::popRow(int row, bool waitAfterSettle) {
    GameObject* r = at(combinationOfReward, static_cast<size_t>(row));
    if (r) engine().tweens().scale(r->transform(), 1.2f, 0.2f);
    co_await WaitForSeconds{0.2};
    // Looked up again because the row may have gone during the wait.
    r = at(combinationOfReward, static_cast<size_t>(row));
    if (r) engine().tweens().scale(r->transform(), 1.0f, 0.2f);
    if (waitAfterSettle) co_await WaitForSeconds{0.2};
}

Routine GameComplete::tickCoins(int total) {
    // Twenty ticks of 0.1 s, counted whole, then the true amount.
    for (int tick = 1; tick <= 20; ++tick) {
        if (sound()) sound()->coinsCountSound(0.5f);
        setText(totalCoinsText, std::to_string(total > 0 ? engine().random().range(0, total) : 0));
        // There is no wait after the twentieth tick, so the true amount replaces the last random
        // one at once and the run takes 1.9 s.
        if (tick < 20) co_await WaitForSeconds{0.1};
    }
    setText(totalCoinsText, std::to_string(total));
    if (sound()) sound()->coinsAddSound(1.0f);
}

// Shows the rows in turn: coins, gems, keys, combo. Each later text is set while its row is at its
// largest. The whole run takes about 3.1 s: 0.2 and 1.9 for the coins, 0.4 each for gems and keys,
// 0.2 for the combo.
Routine GameComplete::countTotalCoins() {
    int coins = table ? table->currentCoins : 0;
    auto showRow = [this](size_t i) {
        if (GameObject* r = at(combinationOfReward, i)) r->setActive(true);
    };
    showRow(0);
    co_await popRow(0, false);
    co_await tickCoins(coins);

    showRow(1);
    if (GameObject* r = at(combinationOfReward, 1)) engine().tweens().scale(r->transform(), 1.2f, 0.2f);
    co_await WaitForSeconds{0.2};
    // The buttons appear about 2.3 s in, while later rows are still to come. A video reward can
    // therefore be asked for during this count, the case startCountUp queues.
    for (auto& b : nextButtons)
        if (b) b->setActive(true);
    setText(gemsText, std::to_string(randomGemsToAdd));
    if (GameObject* r = at(combinationOfReward, 1)) engine().tweens().scale(r->transform(), 1.0f, 0.2f);
    co_await WaitForSeconds{0.2};

    if (sound()) sound()->itemUnlockSound(1.0f);
    showRow(2);
    if (GameObject* r = at(combinationOfReward, 2)) engine().tweens().scale(r->transform(), 1.2f, 0.2f);
    co_await WaitForSeconds{0.2};
    // table is tested again after the waits, since it may have gone since the start.
    setText(keyText, std::to_string(table ? table->targetLKeys : 0));
    if (GameObject* r = at(combinationOfReward, 2)) engine().tweens().scale(r->transform(), 1.0f, 0.2f);
    co_await WaitForSeconds{0.2};

    if (sound()) sound()->itemUnlockSound(1.0f);
    showRow(3);
    if (GameObject* r = at(combinationOfReward, 3)) engine().tweens().scale(r->transform(), 1.2f, 0.2f);
    co_await WaitForSeconds{0.2};
    setText(comboText, "+" + std::to_string(table ? table->getComboCoins() : 0));
    if (GameObject* r = at(combinationOfReward, 3)) engine().tweens().scale(r->transform(), 1.0f, 0.2f);
}

// Does not switch row 0 on; it relies on countTotalCoins having done so.
Routine GameComplete::countRewardOfWatchVideo(int reward) {
    co_await popRow(0, false);
    co_await tickCoins(reward);
}

Routine GameComplete::stopGame(int wait) {
    co_await WaitForSeconds{static_cast<double>(wait)};
    engine().time().setTimeScale(0.0f);
}

// The running count's handle and the energy mark are not visited, as they belong to the current
// run.
void GameComplete::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("table", table);
    v.field("levelCompleteDialogue", levelCompleteDialogue);
    v.field("levelFailDialogue", levelFailDialogue);
    v.field("combinationOfReward", combinationOfReward);
    v.field("nextButtons", nextButtons);
    v.field("randomGemsToAdd", randomGemsToAdd);
    v.field("targetImageOnLevelFail", targetImageOnLevelFail);
    v.field("targetImageSprite", targetImageSprite);
    v.field("sideTargetSprite", sideTargetSprite);
    v.field("sideTarget", sideTarget);
    v.field("levelText", levelText);
    v.field("targetTextForLevelFail", targetTextForLevelFail);
    v.field("earnedCoinsOnLevelFail", earnedCoinsOnLevelFail);
    v.field("keyText", keyText);
    v.field("gemsText", gemsText);
    v.field("totalCoinsText", totalCoinsText);
    v.field("comboText", comboText);
    v.field("starsParticles", starsParticles);
    v.field("nextButtonPos", nextButtonPos);
}

} // namespace qf
