// Test harness for the in-level screen: the top bar, every kitchen dialog and the results screen, built in code.
#pragma once

#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/ParticleEffect.h"
#include "engine/Platform.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "kitchen/Combo.h"
#include "kitchen/GameComplete.h"
#include "kitchen/Table.h"
#include "kitchen/TargetedScript.h"
#include "kitchen/TimerOrCustomer.h"
#include "kitchen/UiMAnager.h"
#include "services/Shop.h"
#include "shell/SoundManager.h"
#include "state/GameEconomy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qf::test {

// Builds the in-level screen in code and wires its components together, so tests can drive the
// dialogs and results without a scene file. The constructor makes an Engine on a
// RecordingPlatform, addServices adds the sounds and the economy, and buildScreen creates the
// objects and fills in the fields that link them. Sprites and clips carry plain names, so a test
// can tell by name which picture is shown or which sound was played. Time moves only through step
// and stepSeconds. KitchenScreenTest runs both build calls before each test.
inline SpritePtr namedSprite(const std::string& name) { return std::make_shared<Sprite>(Sprite{name, name}); }
inline AudioClipPtr namedClip(const std::string& name) { return std::make_shared<AudioClip>(AudioClip{name, 0.2f}); }

class KitchenScreenHarness {
public:
    static constexpr double frame = 1.0 / 60.0;

    // The seed is fixed by default, so random choices repeat from run to run; a test can pass
    // another one.
    explicit KitchenScreenHarness(uint64_t seed = 1) {
        EngineConfig config;
        config.seed = seed;
        auto rec = std::make_unique<RecordingPlatform>();
        // The raw pointer has to be taken before the move below, which hands the platform over to
        // the engine.
        platform_ = rec.get();
        config.platform = std::move(rec);
        engine_ = std::make_unique<Engine>(std::move(config));
    }
    virtual ~KitchenScreenHarness() = default;

    Engine& engine() { return *engine_; }
    RecordingPlatform& platform() { return *platform_; }
    PreferenceStore& prefs() { return engine_->prefs(); }
    float timeScale() { return engine_->time().timeScale(); }

    // The engine gets a fixed frame of 1/60 s, so results do not depend on the speed of the
    // machine.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->step(frame);
    }
    // Whole frames covering the given seconds of unscaled time.
    void stepSeconds(double seconds) { step(static_cast<int>(std::lround(seconds / frame))); }

    // The object is created in the engine and the caller gets a plain pointer. Without a parent it
    // stands at the top level.
    GameObject* make(const std::string& name, GameObject* parent = nullptr) { return engine_->createObject(name, parent); }
    Text* makeText(const std::string& name, GameObject* parent) { return make(name, parent)->addComponent<Text>(); }
    Image* makeImage(const std::string& name, GameObject* parent) { return make(name, parent)->addComponent<Image>(); }

    // A dialog under its own backdrop, both hidden.
    GameObject* makeDialog(const std::string& name, GameObject* parent) {
        // The dialog is a child of its backdrop, so both have to be switched on before it can be
        // seen. Callers get the dialog and reach the backdrop through parent().
        GameObject* backdrop = make(name + " Backdrop", parent);
        GameObject* d = make(name, backdrop);
        backdrop->setActive(false);
        d->setActive(false);
        return d;
    }
    // A dialog whose backdrop is in the other state is neither shown nor hidden, so a test should
    // ask for the state it wants and not negate the other. Both helpers read the parent and fit
    // only objects from makeDialog.
    static bool shown(const GameObject* d) { return d->activeSelf() && d->parent()->activeSelf(); }
    static bool hidden(const GameObject* d) { return !d->activeSelf() && !d->parent()->activeSelf(); }

    // Services: sounds with one clip per effect the screens play, and the economy store.
    void addServices() {
        // Effects and music get separate audio sources. The lists hold one clip each, so whichever
        // entry the code picks, the name is known.
        GameObject* so = make("Sound Manager");
        sounds = so->addComponent<SoundManager>();
        sounds->soundAudioSource = make("Effects", so)->addComponent<AudioSource>();
        sounds->musicAudioSource = make("Music", so)->addComponent<AudioSource>();
        sounds->buttons = {namedClip("button")};
        sounds->popUp = {namedClip("pop-up")};
        sounds->popDown = {namedClip("pop-down")};
        sounds->coinsAdd = {namedClip("coins-add")};
        sounds->coinsCount = namedClip("coins-count");
        sounds->coinsThrough = namedClip("coins-through");
        sounds->comboActive = namedClip("combo-active");
        sounds->levelComplete = {namedClip("level-complete")};
        sounds->levelFail = {namedClip("level-fail")};
        sounds->itemUnlock = {namedClip("item-unlock")};
        sounds->sparckles = {namedClip("sparkle")};
        economy = make("Economy")->addComponent<GameEconomy>();
    }

    // Clip names played since the last call.
    std::vector<std::string> takePlayed() {
        // Empties the platform's log as it reads it, so a test can call this first to drop earlier
        // sounds and then look at one action alone.
        std::vector<std::string> out;
        for (auto& p : platform_->played) out.push_back(p.clip);
        platform_->played.clear();
        return out;
    }
    // Counts without clearing, so the result covers everything since the last takePlayed, or since
    // the start if there was none.
    int countPlayed(const std::string& clip) const {
        int n = 0;
        for (auto& p : platform_->played) n += p.clip == clip;
        return n;
    }

    // The in-level screen; the level driver sits on an inactive object so it never starts a job
    // of its own: these tests drive its fields directly.
    void buildScreen() {
        // The objects are made in the order the links need: the bar parts and dialogs go into ui,
        // then the table gets ui, and the results screen gets the table. Fields set here take the
        // place of what a scene would supply.
        GameObject* canvas = make("Canvas");
        GameObject* top = make("Top Bar", canvas);
        ui = make("UI Manager", canvas)->addComponent<UiMAnager>();
        ui->gamePlayUI = top;
        ui->coinsForShowOnBar = {makeImage("Coin Bar", top)};
        ui->gemsForShowOnBar = {makeImage("Gem Bar", top)};
        coinBarText = makeText("Coins", top);
        gemBarText = makeText("Gems", top);
        ui->textForCoins = {coinBarText};
        ui->textForGems = {gemBarText};

        GameObject* clockObject = make("Clock", top);
        clock = clockObject->addComponent<TimerOrCustomer>();
        clock->uiManager = ui;
        clock->textOfTask = makeText("Clock Text", clockObject);
        clock->customerOfTimer = makeImage("Clock Icon", clockObject);
        // The clock comes first and the customers second, the same order as iconOfAlertDialogue
        // below.
        clock->customerOrTimerSprite = {namedSprite("clock-icon"), namedSprite("customers-icon")};
        clock->timeToAdd = 40;
        ui->timerOrCustomer = clock;

        GameObject* targetObject = make("Target", top);
        target = targetObject->addComponent<TargetedScript>();
        target->targetTotalText = makeText("Target Total", targetObject);
        target->targetCurrentText = makeText("Target Current", targetObject);
        target->targetedIcon = makeImage("Target Icon", targetObject);
        target->sideTargetImage = makeImage("Side Target Icon", targetObject);
        target->fillBar = makeImage("Target Bar", targetObject);
        // The results screen has its own copies of this list and the next, with the same names in
        // the same order. Change them together, or the bar and the fail dialog may disagree about
        // a task.
        target->targetIconSprite = {namedSprite("coins-task"), namedSprite("dishes-task"), namedSprite("thumbs-task")};
        target->sideTargetSprites = {namedSprite("none"), namedSprite("no-angry"), namedSprite("no-burn"), namedSprite("no-bin")};
        ui->targetedScript = target;

        GameObject* comboObject = make("Combo", canvas);
        combo = comboObject->addComponent<Combo>();
        combo->comboTimer = 3.0f;
        combo->animateCircle = makeImage("Combo Circle", comboObject);
        for (int i = 0; i < 3; ++i) {
            Image* img = makeImage("Combo " + std::to_string(i + 1), comboObject);
            // The three counter pictures start switched off, so one that is on later was turned on
            // by the code under test.
            img->setEnabled(false);
            combo->comboCounterImages.push_back(img);
        }
        ui->combo = combo;

        pause = makeDialog("Pause", canvas);
        exit = makeDialog("Exit", canvas);
        warning = makeDialog("Warning", canvas);
        secondChance = makeDialog("Second Chance", canvas);
        rate = makeDialog("Rate", canvas);
        candy = makeDialog("Candy", canvas);
        shopDialog = makeDialog("Shop", canvas);
        // The component sits on the dialog object itself, so it is inactive for as long as the
        // shop is closed.
        shop = shopDialog->addComponent<Shop>();
        for (int i = 0; i < 4; ++i) shop->gemsAndCoins.push_back(make("Pane " + std::to_string(i), shopDialog));
        ui->pauseDialogue = pause;
        ui->exitDialogue = exit;
        ui->warningDialogue = warning;
        ui->secondChanceDialogue = secondChance;
        ui->rateDialogue = rate;
        ui->buyDazllerDialogue = candy;
        ui->shopDialogue = shopDialog;
        ui->levelNumberOnPauseDialogue = makeText("Pause Level", pause);
        ui->warningHeading = makeText("Warning Heading", warning);
        ui->warningdialogueText = makeText("Warning Question", warning);
        ui->totalNumberOfAvailableExtraCustomerOrSeconds = makeText("Warning Count", warning);
        ui->imageOfAlertDialogue = makeImage("Warning Icon", warning);
        ui->iconOfAlertDialogue = {namedSprite("alert-time"), namedSprite("alert-customers")};
        ui->secondChanceText = makeText("Second Chance Text", secondChance);
        ui->totalNumberOfSecondChance = makeText("Second Chance Count", secondChance);
        ui->imageOfSecondChanceIcon = makeImage("Second Chance Icon", secondChance);
        // There is no entry for none here, so these icons sit one place lower than in
        // sideTargetSprites: angry is 0 here and 1 there.
        ui->iconOfSecondChanceDialogue = {namedSprite("sc-angry"), namedSprite("sc-burn"), namedSprite("sc-bin")};
        pauseButtonObject = make("Pause Button", top);
        pauseButtonObject->addComponent<Image>();
        ui->pauseButton = pauseButtonObject->addComponent<Button>();
        // The button starts locked. A test that wants to pause by tapping has to make it
        // interactable first, or call clickOnPauseButton itself.
        ui->pauseButton->interactable = false;
        // The listener keeps a pointer to the harness. That holds because the harness owns the
        // engine and can be neither copied nor moved.
        ui->pauseButton->addListener([this] { ui->clickOnPauseButton(); });
        loading = make("Loading", canvas);
        // The loading panel has no backdrop; its parent is the canvas, which stays active. The
        // hidden helper would therefore never be true for it, so check activeSelf directly.
        loading->setActive(false);
        ui->loading = loading;
        ui->fillLoadingImage = makeImage("Loading Bar", loading);
        ui->loadingProgessNumber = makeText("Loading Percent", loading);
        ui->tipsText = makeText("Tip", loading);
        ui->Tips = {"tip one", "tip two"};

        GameObject* driver = make("Table");
        // The object is switched off before Table is added, so the component is at no time on an
        // active object. In the other order it could begin to run.
        driver->setActive(false);
        table = driver->addComponent<Table>();
        table->uiManager = ui;
        table->levelSceneName = "Test Map";
        ui->table = table;

        GameObject* resultsObject = make("Game Complete", canvas);
        results = resultsObject->addComponent<GameComplete>();
        results->table = table;
        complete = makeDialog("Level Complete", canvas);
        fail = makeDialog("Level Fail", canvas);
        results->levelCompleteDialogue = complete;
        results->levelFailDialogue = fail;
        // The position in the list is what identifies a row: 0 coins, 1 gems, 2 key, 3 combo. The
        // rows start hidden under the dialog, so each has to be switched on by itself.
        for (const char* row : {"Coins Row", "Gems Row", "Key Row", "Combo Row"}) {
            GameObject* r = make(row, complete);
            r->setActive(false);
            results->combinationOfReward.push_back(r);
        }
        // Next is entry 0 and Video entry 1; both start hidden.
        for (const char* b : {"Next", "Video"}) {
            GameObject* o = make(b, complete);
            o->setActive(false);
            results->nextButtons.push_back(o);
        }
        // This points at the transform of an object in the engine, so the spot must not be
        // destroyed while results is in use.
        results->nextButtonPos = &make("Next Spot", complete)->transform();
        results->nextButtonPos->setPosition({300.0f, -200.0f});
        // Entry 0 belongs to the complete dialog and entry 1 to the fail dialog. In the next list
        // entry 0 is the amount reached and entry 1 the amount wanted.
        results->levelText = {makeText("Complete Title", complete), makeText("Fail Title", fail)};
        results->targetTextForLevelFail = {makeText("Fail Reached", fail), makeText("Fail Wanted", fail)};
        results->earnedCoinsOnLevelFail = makeText("Fail Coins", fail);
        results->targetImageOnLevelFail = makeImage("Fail Task", fail);
        results->targetImageSprite = {namedSprite("coins-task"), namedSprite("dishes-task"), namedSprite("thumbs-task")};
        results->sideTarget = makeImage("Fail Side", fail);
        results->sideTarget->setEnabled(false);
        results->sideTargetSprite = {namedSprite("none"), namedSprite("no-angry"), namedSprite("no-burn"), namedSprite("no-bin")};
        results->keyText = makeText("Key Text", complete);
        results->gemsText = makeText("Gems Text", complete);
        results->totalCoinsText = makeText("Coins Text", complete);
        results->comboText = makeText("Combo Text", complete);
        GameObject* stars = make("Stars", complete);
        // Switched off before the effect is added, so the stars are not on show before a level has
        // been won.
        stars->setActive(false);
        results->starsParticles = {stars->addComponent<ParticleEffect>()};
        ui->gameComplete = results;
        // One frame runs with everything linked, so the tests begin on a screen that has already
        // been through an update. Adding parts after this step would leave them without it.
        step();
    }

    // These pointers own nothing; the objects live in the engine. The first two are null until
    // addServices has run, and the others until buildScreen has.
    SoundManager* sounds = nullptr;
    GameEconomy* economy = nullptr;
    UiMAnager* ui = nullptr;
    TimerOrCustomer* clock = nullptr;
    TargetedScript* target = nullptr;
    Combo* combo = nullptr;
    Table* table = nullptr;
    GameComplete* results = nullptr;
    Shop* shop = nullptr;
    Text* coinBarText = nullptr;
    Text* gemBarText = nullptr;
    GameObject* pause = nullptr;
    GameObject* exit = nullptr;
    GameObject* warning = nullptr;
    GameObject* secondChance = nullptr;
    GameObject* rate = nullptr;
    GameObject* candy = nullptr;
    GameObject* shopDialog = nullptr;
    GameObject* loading = nullptr;
    GameObject* complete = nullptr;
    GameObject* fail = nullptr;
    GameObject* pauseButtonObject = nullptr;

private:
    // The engine owns the platform as well, so platform_ is good only for as long as engine_
    // exists.
    std::unique_ptr<Engine> engine_;
    RecordingPlatform* platform_ = nullptr;
};

// GoogleTest makes a new object for each test, so every test gets its own engine, sound log and
// screen, and nothing carries over.
class KitchenScreenTest : public ::testing::Test, public KitchenScreenHarness {
protected:
    // The services come first, so the sounds and the economy are already there when buildScreen
    // creates the screen and runs its first frame.
    void SetUp() override {
        addServices();
        buildScreen();
    }
};

} // namespace qf::test
