// Test harness for the map scenes: a level screen with its dialogs, nodes, gates and upgrade entries,
// built in code over an engine stepped at 1/60 s, with a level document given as text.
#pragma once

#include "shell/ShellHarness.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Scrollbar.h"
#include "engine/Text.h"
#include "progression/EventGift.h"
#include "progression/EventLevel.h"
#include "progression/Gift.h"
#include "progression/GiftManager.h"
#include "progression/Level.h"
#include "progression/LevelAndUpgradeManager.h"
#include "progression/LevelManager.h"
#include "progression/UpgradeItems.h"
#include "progression/UpgradeItemsManager.h"
#include "progression/UpgradesAndLevelUI.h"
#include "state/GameConstants.h"

#include <string>
#include <vector>

namespace qf::test {

// One job of a level document.
struct JobSpec {
    int coins = 0, dishes = 0, thumbs = 0, time = 0, key = 0, side = 0, gp = 0;
};

// A regular document: levels 1 to count, three jobs each, the key on job keyJob (1 to 3).
inline std::string levelDocument(int count, int keyJob = 1, int gp = 0) {
    // The empty entry fills index 0, so level l is found at index l. With count 1 the text is [[
    // [], [[job 1], [job 2], [job 3]] ]], which puts job j of level l at [0][l][j-1][0].
    std::string levels = "[]";
    for (int l = 1; l <= count; ++l) {
        std::string jobs;
        for (int j = 1; j <= 3; ++j) {
            if (!jobs.empty()) jobs += ",";
            // The coin goal grows with the level and is the same for its three jobs: level 3 asks
            // for 300. A keyJob outside 1 to 3 matches no j and gives a level without a key.
            jobs += "[{\"Time\":60,\"Dishes\":0,\"Thumbs Up\":0,\"Coins\":" + std::to_string(100 * l) +
                    ",\"Key\":" + std::to_string(j == keyJob ? 1 : 0) +
                    ",\"Customer Time\":40,\"Side Target Number\":0,\"GP_NO\":" + std::to_string(gp) +
                    ",\"Unlock Items\":[],\"Customers\":[[\"T1_A1\"]]}]";
        }
        levels += ",[" + jobs + "]";
    }
    return "[[" + levels + "]]";
}

// A price entry of a made-up restaurant: two steps of 100 and 1600 coins under its own key.
class FixtureUpgrade : public UpgradeItems {
public:
    // Entries that keep this default share one preference and so one stage. A test with several
    // independent entries has to give each its own key.
    std::string key = "FIXTURE_UPGRADE_";
    int lockedBelow = 0;  // "LevelNumber" below this locks the entry
    int guidedLevel = -1; // progress level of a guided first upgrade, or none
    int guidedLess = 15;

    // Read from the preferences at each call, so a test can set the stage by writing the key. A
    // key not written yet counts as stage 0.
    int stage() const { return engine().prefs().getInt(key, 0); }

    // Turns the saved stage into the next offer. Stage 0 offers number 1 for 100 coins, stage 1
    // offers number 2 for 1600, and stage 2 has nothing more to sell and reports the entry as
    // finished. The lock is tested first and returns, so a locked entry gets no price here.
    void updateStatusOfUpgrade() override {
        if (progressLevel() < lockedBelow) {
            unlockLevelNumber = lockedBelow;
            lockUpgradeHandling();
            return;
        }
        // Has to come before the switch, because the override of changeStatusOfUpgradeItem below
        // drops calls while this flag is false.
        isUnlocked = true;
        switch (stage()) {
        case 0:
            unlockedNumber = 1;
            priceOfUpgrade = 100;
            requiredGems = gemsFor(priceOfUpgrade);
            // Placed after the price and gems are set and before the status refresh, so the
            // refresh sees whatever the guide has changed.
            guidedFirstUpgrade(guidedLevel, 0, guidedLess);
            changeStatusOfUpgradeItem(false);
            break;
        case 1:
            unlockedNumber = 2;
            priceOfUpgrade = 1600;
            requiredGems = gemsFor(priceOfUpgrade);
            changeStatusOfUpgradeItem(false);
            break;
        case 2:
            unlockedNumber = 3;
            changeStatusOfUpgradeItem(true);
            break;
        default: break;
        }
    }
    void levelNumberForRecommendation() override { levelNumbersForUpgrade = {9, 14}; }
    // Passes the call on only for an unlocked entry, so a refresh from elsewhere cannot redraw a
    // locked one as if it were on sale.
    void changeStatusOfUpgradeItem(bool status) override {
        if (isUnlocked) UpgradeItems::changeStatusOfUpgradeItem(status);
    }
    void upgradeClickedItem() override {
        // unlockedNumber is the stage being bought, not the one held. Buying at stage 0 stores 1,
        // and the update that follows then reads stage 1 and sets the price to 1600. Without that
        // update the entry would keep showing the old offer.
        engine().prefs().setInt(key, unlockedNumber);
        updateStatusOfUpgrade();
    }
};

// Builds the map in dependency order: sound and economy, level documents, the manager, the screen
// that points at it, then the lists and services. A last step runs the start on an empty map, and
// tests add nodes and entries afterwards.
class MapHarness : public ShellHarness {
public:
    // Over the shell's fixture data, so a scene change of a map finds none of the game's scenes.
    MapHarness() : ShellHarness(shellFixtureData()) {
        addSound();
        economy = addEconomy();
        step(); // the economy starts; the tests hand it their own documents
        // The two slots differ on purpose, so a test can tell which one was read: 30 levels with
        // the key on job 1 against 40 levels with the key on job 2 and a GP_NO of 4.
        economy->readerJsonData[0] = levelDocument(30);
        economy->readerJsonData[1] = levelDocument(40, 2, 4);
        economy->SET_GET_TOTAL_ENERGY_OF_GAME(5);

        root = make("Map");
        manager = root->addComponent<LevelAndUpgradeManager>();
        // Needs root and manager to exist already and sets ui, which the wiring below hands to the
        // manager.
        buildScreen();
        levels = make("Levels", root)->addComponent<LevelManager>();
        levels->levelAndUpgradeManager = manager;
        levels->scrollValueBar = make("Scroll", root)->addComponent<Scrollbar>();
        gifts = make("Gates", root)->addComponent<GiftManager>();
        entries = make("Entries", root)->addComponent<UpgradeItemsManager>();
        entries->upgradeItemsAndLevelManager = manager;
        manager->upgradesAndLevelUI = ui;
        manager->levelManager = levels;
        manager->giftManager = gifts;
        manager->upgradeItemsManager = entries;
        manager->loadingScreen = make("Loading Overlay", root);
        // Starts hidden, so a test can take an active overlay as the sign that a load has begun.
        manager->loadingScreen->setActive(false);
        step(); // the map start, with nothing on it yet
    }

    // A node named after its level, with three hidden stars, a hidden key and a label.
    template <class T = Level>
    T* addNode(int number, float scroll = 0.0f) {
        GameObject* o = make(std::to_string(number), root);
        o->addComponent<Button>();
        auto* node = o->addComponent<T>();
        node->levelManager = levels;
        node->selfImage = o->addComponent<Image>();
        node->lockImage = sprite("lock");
        node->unlockLevelStone = sprite("current");
        node->completeLevelStone = sprite("done");
        node->sceneName = "Table 1";
        node->valueOfScroll = scroll;
        node->starParent = make("Stars", o);
        // Hidden stars are what litStars counts from, so a new node reports 0.
        for (int i = 0; i < 3; ++i) make("Star", node->starParent.get())->setActive(false);
        node->keyObject = make("Key", o);
        // The template keyword is required because the type of node depends on T; without it the
        // compiler would read the angle bracket as a comparison.
        node->keyObject->template addComponent<Image>();
        node->keyObject->setActive(false);
        node->keyMovePosition = {make("Key Target", root), make("Key Rest", root)};
        node->text = make("Label", o);
        node->text->template addComponent<Text>();
        node->profilePic = make("Marker", o);
        node->profilePic->setActive(false);
        // Decided at compile time, so each kind of node goes to its own list. The match is exact:
        // a class derived from EventLevel would land in the level list. Nodes are appended in call
        // order, so tests should add them by rising number if the order matters.
        if constexpr (std::is_same_v<T, EventLevel>)
            levels->eventLevels.emplace_back(node);
        else
            levels->level.emplace_back(node);
        return node;
    }

    int litStars(const Level* node) const {
        int n = 0;
        // Uses each star's own flag, so the count holds even while the star parent or the map is
        // hidden.
        for (int i = 0; i < node->starParent->childCount(); ++i) n += node->starParent->child(i)->activeSelf() ? 1 : 0;
        return n;
    }

    // A fixture entry of restaurant tableNumber in the manager's list.
    FixtureUpgrade* addEntry(int tableNumber = 0) {
        GameObject* o = make("Entry", root);
        o->addComponent<Button>();
        o->addComponent<Image>();
        // Made before the other parts, which makes it child 0 of the entry, with a hidden marker
        // as its own child 0.
        GameObject* first = make("Face", o);
        make("Marker", first)->setActive(false);
        auto* e = o->addComponent<FixtureUpgrade>();
        e->upgradeItemsManager = entries;
        e->tableNumber = tableNumber;
        e->nameOfItem = "Fixture pan";
        e->differentButtons = {sprite("price-locked"), sprite("price"), sprite("price-affordable")};
        // One picture for each of the stages 0 to 2 that FixtureUpgrade knows.
        e->upgradeImages = {sprite("stage-0"), sprite("stage-1"), sprite("stage-2")};
        e->priceInfo = make("Price", o);
        e->priceInfo->addComponent<Image>();
        // The text is a child of the price object, so hiding the price hides its amount too.
        e->coinsInfoText = make("Price Text", e->priceInfo.get())->addComponent<Text>();
        e->finishUpgradeImage = make("Done", o)->addComponent<Image>();
        entries->upgradeItems.emplace_back(e);
        return e;
    }

    // The dialog's text, or "" while it is hidden.
    std::string infoShown() const {
        // The text object keeps its last message after the dialog closes. Testing visibility first
        // keeps a stale message from passing as a new one.
        return ui->infoDialogue->activeInHierarchy() ? ui->infoDialogueText->text : std::string();
    }

    // These are plain pointers into the map built by the constructor. They should not be used once
    // a scene change has replaced that map.
    GameEconomy* economy = nullptr;
    GameObject* root = nullptr;
    LevelAndUpgradeManager* manager = nullptr;
    UpgradesAndLevelUI* ui = nullptr;
    LevelManager* levels = nullptr;
    GiftManager* gifts = nullptr;
    UpgradeItemsManager* entries = nullptr;

private:
    Text* text(const std::string& name, GameObject* parent) { return make(name, parent)->addComponent<Text>(); }
    Image* image(const std::string& name, GameObject* parent) { return make(name, parent)->addComponent<Image>(); }

    void buildScreen() {
        GameObject* s = make("Level Screen", root);
        ui = s->addComponent<UpgradesAndLevelUI>();
        ui->levelAndUpgradeManager = manager;
        GameObject* t = makeDialog("Target Screen", s);
        ui->targetScreen = t;
        for (int i = 0; i < 3; ++i) {
            Image* star = image("Star", t);
            // The lit picture is a hidden child, so a star is always visible and lighting it means
            // activating the child.
            make("Lit", star->gameObject())->setActive(false);
            ui->levelCounterStars.emplace_back(star);
            ui->keysOnLevelTarget.emplace_back(image("Key", t));
        }
        ui->fillerOfLevelCounter = image("Bar", t);
        ui->textForLevelNumber = text("Title", t);
        ui->sideTarget = image("Side Rule", t);
        // Index 0 is empty and the three rules sit at 1 to 3, so a side target number of 0 has no
        // picture.
        ui->sideTargetImages = {nullptr, sprite("no-angry"), sprite("no-burn"), sprite("no-bin")};
        ui->targetImage = image("Goal", t);
        ui->targetedIcons = {sprite("coins"), sprite("dishes"), sprite("thumbs")};
        ui->targetText = text("Goal Amount", t);
        ui->timer = image("Clock", t);
        ui->notificationText = text("Line", t);
        ui->upgradeButton = make("Upgrade", t);
        ui->upgradeButton->setActive(false);
        ui->playButton = make("Play", t);
        ui->placeOfPlayButton = make("Play Place", t);
        ui->placeOfPlayButton->transform().setPosition({300.0f, -200.0f});

        ui->infoDialogue = makeDialog("Info", s);
        ui->infoDialogueText = text("Message", ui->infoDialogue.get());
        ui->getEnergyButton = make("Get Energy", ui->infoDialogue.get());
        ui->noJobAvaiableDialogue = makeDialog("No Job", s);
        ui->comingUpDialogue = makeDialog("Coming Up", s);
        ui->eventRewardDialogue = makeDialog("Event Reward", s);
        ui->event1Dialogue = makeDialog("Event Invite", s);
        ui->shopDialogue = makeDialog("Shop", s);
        ui->deliverCupCake = makeDialog("Deliver Cupcakes", s);

        GameObject* windows = make("Upgrade Windows", s);
        // A window's content shows only when this parent, the window and the content are all
        // active. All three start off, so a test on visibility proves that the whole chain was
        // opened.
        windows->setActive(false);
        for (int i = 0; i < 7; ++i) {
            GameObject* w = make("Window " + std::to_string(i), windows);
            make("Content", w)->setActive(false);
            w->setActive(false);
            ui->upgradeWindows.emplace_back(w);
        }
        GameObject* dialogs = make("Upgrade Dialogs", s);
        // Both dialogs share this hidden parent, so activating one of them is not enough to show
        // it.
        dialogs->setActive(false);
        ui->upgradeItemDialogue = make("Upgrade Dialog", dialogs);
        ui->upgradeItemDialogue->setActive(false);
        ui->outOfCurrencyDialogue = make("Out Of Currency", dialogs);
        ui->outOfCurrencyDialogue->setActive(false);
        ui->nameOfUpgrade = text("Name", ui->upgradeItemDialogue.get());
        ui->dialogueInformationPart = make("Short", ui->upgradeItemDialogue.get());
        ui->dialogueInformationPart->setActive(false);
        for (int i = 0; i < 7; ++i) ui->textOfInformation.emplace_back(text("Info " + std::to_string(i), ui->upgradeItemDialogue.get()));
    }
};

// GoogleTest constructs the fixture anew for each test, so every TEST_F starts with its own engine
// and map and no state passes between them.
class MapTest : public ::testing::Test, public MapHarness {};

} // namespace qf::test
