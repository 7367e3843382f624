/*
 * Checks how map nodes turn stored progress into what the player sees and may tap. A test writes
 * level, job, key and energy values, adds nodes and runs the map pass, which draws the nodes, pays
 * keys that are due and deals with flags left by the last job. Taps are then tried on the result:
 * a tap opens the target screen only after the checks for keys, energy, jobs and content have
 * passed. Progress is passed on through the preferences, while the loaded job is held by the
 * economy, so the pass must come before the taps.
 */
#include "MapHarness.h"

#include "engine/PreferenceStore.h"
#include "progression/MapKeys.h"
#include "services/AssetsLoadingScript.h"

namespace qf::test {
namespace {

using mapkeys::join;

// The helpers build preference names from the same constants as the game. For node 1, keyDue gives
// "GotKeyOfLevel1" and keyAdded gives "GotKeyOfLevelisAdded of1": the first says that a key was
// earned, the second that it has been counted.
class LevelNodesTest : public MapTest {
protected:
    void setInt(const std::string& key, int v) { prefs().setInt(key, v); }
    int getInt(const std::string& key, int def = 0) { return prefs().getInt(key, def); }
    std::string keyDue(int n) { return join(GameConstants::keyGot, n); }
    std::string keyAdded(int n) { return join(GameConstants::keyGot, mapkeys::isAddedOf, n); }
    std::string jobsWon(int n) { return join(GameConstants::levelNumber, GameConstants::subLevels, n); }
};

TEST_F(LevelNodesTest, NodePassReadsTheKitchensProgress) {
    // One row holds the stored values before the pass and the expected state after it. An absent
    // value is a case of its own, because it is not treated like a stored 0: see the last row,
    // where a missing job count gives one star.
    struct Case {
        const char* name;
        int levelsDone;             // -1: absent
        int jobsOfLevel1;           // -1: absent
        int keyFlag;                // "GotKeyOfLevel1"
        int addedBefore;            // "GotKeyOfLevelisAdded of1"
        int keysBefore;             // -1: absent
        int keysAfter;
        int stars1;
        int nextJob1;
        bool node2Current;
    };
    const Case cases[] = {
        {"new player", -1, -1, 0, 0, -1, -1, 0, 1, false},
        {"job 1 won with its key", 1, 1, 1, 0, -1, 1, 1, 2, true},
        {"all three jobs won", 1, 3, 0, 0, -1, -1, 3, 4, true},
        {"key flag 2 adds nothing", 1, 1, 2, 0, -1, -1, 1, 2, true},
        {"flag reset to 0 after the key was added", 1, 2, 0, 1, 1, 1, 2, 3, true},
        {"absent job count counts as one job", 1, -1, 0, 0, -1, -1, 1, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows must not see each other's values: the third expects no key count at all although
        // the second ended with 1.
        prefs().reopen();
        economy->SET_GET_TOTAL_ENERGY_OF_GAME(5);
        if (c.levelsDone >= 0) setInt(std::string(GameConstants::levelNumber), c.levelsDone);
        if (c.jobsOfLevel1 >= 0) setInt(jobsWon(1), c.jobsOfLevel1);
        setInt(keyDue(1), c.keyFlag);
        setInt(keyAdded(1), c.addedBefore);
        if (c.keysBefore >= 0) setInt(std::string(GameConstants::keyValue), c.keysBefore);
        // Drops the previous row's nodes from the list, so the pass works on the two nodes added
        // below.
        levels->level.clear();
        Level* n1 = addNode(1, 0.1f);
        Level* n2 = addNode(2, 0.2f);
        n2->requiredKeys = 1;
        levels->playAnimationsOfLevel();
        // The default of -1 tells a count that was never written from a count of 0.
        EXPECT_EQ(prefs().getInt(GameConstants::keyValue, -1), c.keysAfter);
        EXPECT_EQ(litStars(n1), c.stars1);
        // The next job is the number won plus one, so three won give 4, which is past the last
        // job.
        EXPECT_EQ(n1->subLevelNumbers, c.nextJob1);
        EXPECT_EQ(n2->selfImage->sprite->name == "current", c.node2Current);
        EXPECT_EQ(n1->selfImage->sprite->name, c.levelsDone >= 1 ? "done" : "current");
        // A node needing one key is open although no key was ever added.
        EXPECT_TRUE(n2->isOpen);
        EXPECT_EQ(n1->text->getComponent<Text>()->text, "1");
        n1->gameObject()->setActive(false);
        n2->gameObject()->setActive(false);
    }
}

TEST_F(LevelNodesTest, AKeyIsAddedOnceForTheWholeGame) {
    Level* n1 = addNode(1);
    setInt(std::string(GameConstants::levelNumber), 1);
    setInt(keyDue(1), 1);
    // Each pass sees the key as due, but the added mark written by the first one keeps the count
    // at 1.
    for (int visit = 0; visit < 3; ++visit) levels->playAnimationsOfLevel();
    EXPECT_EQ(getInt(std::string(GameConstants::keyValue)), 1);
    EXPECT_EQ(getInt(keyAdded(1)), 1);
    // The key flies to its point and waits hidden at its rest point.
    stepSeconds(1.1);
    EXPECT_TRUE(n1->keyObject->activeSelf());
    // By 6.2 s in total the key has reached its rest point and is hidden again.
    stepSeconds(5.1);
    EXPECT_FALSE(n1->keyObject->activeSelf());
}

TEST_F(LevelNodesTest, WithEveryLevelDoneNoNodeIsCurrentAndTheMapShowsTheLastOne) {
    std::vector<Level*> nodes;
    // The second argument climbs from 1/120 to 1, and the bar is expected at 1, the value given to
    // node 120.
    for (int n = 1; n <= 120; ++n) nodes.push_back(addNode(n, static_cast<float>(n) / 120.0f));
    // As many levels done as there are nodes: the current one would be 121, which does not exist,
    // and the pass must cope with finding none.
    setInt(std::string(GameConstants::levelNumber), 120);
    levels->playAnimationsOfLevel();
    for (Level* n : nodes) EXPECT_EQ(n->selfImage->sprite->name, "done");
    EXPECT_FLOAT_EQ(levels->scrollValueBar->value(), 1.0f);
}

TEST_F(LevelNodesTest, TapChecksKeysThenEnergyThenJobs) {
    Level* n1 = addNode(1);
    Level* n2 = addNode(2);
    n2->requiredKeys = 3;
    // Takes all the energy away, so node 2 fails on keys and energy at once and node 1 on energy
    // and jobs. That way each message shows which check comes first.
    economy->SUBTRACT_TOTAL_ENERGY_OF_GAME(5);
    setInt(std::string(GameConstants::levelNumber), 1);
    setInt(jobsWon(1), 3);
    levels->playAnimationsOfLevel();

    n2->selectLevel(); // closed and no energy: the keys are what it says
    EXPECT_EQ(infoShown(), "You need 3 keys to play this level, You've 0 keys, Play the previous levels to find the remaining keys!!!");
    // Hides the dialog between taps, so the next check reads a message that the next tap brought
    // up.
    ui->infoDialogue->parent()->setActive(false);
    n1->selectLevel();
    EXPECT_EQ(infoShown(), "You don't have enough energy to play this level, Get some energy!!!");
    EXPECT_TRUE(ui->getEnergyButton->activeSelf());
    ui->infoDialogue->parent()->setActive(false);
    // One energy is enough to pass that check. Node 1 then has all three jobs won and ends at the
    // no-job dialog.
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(1);
    n1->selectLevel();
    EXPECT_TRUE(ui->noJobAvaiableDialogue->activeInHierarchy());
    EXPECT_FALSE(ui->targetScreen->activeInHierarchy());
}

TEST_F(LevelNodesTest, ASuccessfulTapStoresTheChoiceAndOpensTheTargetScreen) {
    Level* n1 = addNode(1);
    levels->playAnimationsOfLevel();
    n1->selectLevel();
    // The choice is written to the preferences as well as shown, since the scene that is loaded
    // next can read it from there.
    EXPECT_EQ(getInt(std::string(GameConstants::selectedLevelNumber)), 1);
    EXPECT_EQ(getInt(std::string(GameConstants::selectedSubLevelNumber)), 1);
    EXPECT_EQ(prefs().getString(GameConstants::activeSceneName), "Table 1");
    EXPECT_EQ(ui->sceneNameToLoad, "Table 1");
    EXPECT_TRUE(ui->targetScreen->activeInHierarchy());
    // The label is the level followed by the job; with nothing won yet that is job 1.
    EXPECT_EQ(ui->textForLevelNumber->text, "LEVEL 1 - 1");
}

TEST_F(LevelNodesTest, AJobThatIsNotShippedIsRefusedAndChangesNothing) {
    // The data holds level 1 alone, while level 1 being done makes node 2 the current node, so the
    // tap gets as far as looking for the content.
    economy->readerJsonData[0] = levelDocument(1);
    Level* n2 = addNode(2);
    setInt(std::string(GameConstants::levelNumber), 1);
    levels->playAnimationsOfLevel();
    economy->loadGameData();
    // Loads level 1, job 1 beforehand, to show that the refused tap leaves the loaded job as it
    // was.
    economy->initializeData(1, 1);
    n2->selectLevel();
    EXPECT_EQ(infoShown(), "Level 2 is not part of this build yet");
    EXPECT_FALSE(ui->targetScreen->activeInHierarchy());
    EXPECT_EQ(economy->levelNumber, 1);
    // The default of -1 shows that nothing was stored, not even for a moment to be put back later
    // as 0.
    EXPECT_EQ(getInt(std::string(GameConstants::selectedLevelNumber), -1), -1);
    // With no document at all the same message comes, and nothing throws.
    economy->readerJsonData[0].clear();
    ui->infoDialogue->parent()->setActive(false);
    n2->selectLevel();
    EXPECT_EQ(infoShown(), "Level 2 is not part of this build yet");
}

TEST_F(LevelNodesTest, ReplayOpensOnlyAJobLoadedInThisRun) {
    addNode(1);
    setInt(std::string(GameConstants::shouldTargetScreenOn), 1);
    // The scene name survives a restart but the loaded job does not, so the name alone must not
    // open the screen.
    prefs().setString(GameConstants::activeSceneName, "Table 1");
    // After a restart nothing is held: the flag is cleared and nothing opens.
    levels->playAnimationsOfLevel();
    EXPECT_EQ(getInt(std::string(GameConstants::shouldTargetScreenOn)), 0);
    EXPECT_FALSE(ui->targetScreen->activeInHierarchy());

    // With no energy the flag waits for a later start.
    economy->loadGameData();
    // Loads job 2 of level 1, which is what the screen has to name when the replay opens at last.
    economy->initializeData(1, 2);
    setInt(std::string(GameConstants::shouldTargetScreenOn), 1);
    economy->SUBTRACT_TOTAL_ENERGY_OF_GAME(5);
    levels->playAnimationsOfLevel();
    // The flag is kept here, unlike the case above: a lack of energy can pass, while a job that is
    // not loaded will not come back by waiting.
    EXPECT_EQ(getInt(std::string(GameConstants::shouldTargetScreenOn)), 1);
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(1);
    levels->playAnimationsOfLevel();
    EXPECT_EQ(getInt(std::string(GameConstants::shouldTargetScreenOn)), 0);
    EXPECT_TRUE(ui->targetScreen->activeInHierarchy());
    EXPECT_EQ(ui->textForLevelNumber->text, "LEVEL 1 - 2");
    EXPECT_EQ(ui->sceneNameToLoad, "Table 1");
}

TEST_F(LevelNodesTest, ArrivalOnlyFromANodeOfThisMap) {
    GameObject* coins = make("Coins", root);
    GameObject* coinsPos = make("Coin Points", root);
    GameObject* gems = make("Gems", root);
    GameObject* gemsPos = make("Gem Points", root);
    // The pieces start hidden, so seeing one active later proves that the arrival animation showed
    // it.
    for (GameObject* g : {coins, coinsPos, gems, gemsPos}) make("Piece", g)->setActive(false);
    levels->coinsForAnimation = coins;
    levels->coinsForAnimationPos = coinsPos;
    levels->gemsForAnimation = gems;
    levels->gemsForAnimationPos = gemsPos;
    ui->coinsForShowOnBar = {make("Coin Bar", root)->addComponent<Image>()};
    ui->gemsForShowOnBar = {make("Gem Bar", root)->addComponent<Image>()};
    Level* n1 = addNode(1);
    setInt(std::string(GameConstants::coinsAndGemsAnimationPlay), 1);
    setInt(std::string(GameConstants::selectedLevelNumber), 121); // played on the other map
    levels->playAnimationsOfLevel();
    // The flag is used up even though no node matches. Left at 1, it would play the arrival on
    // some later visit for a job long past.
    EXPECT_EQ(getInt(std::string(GameConstants::coinsAndGemsAnimationPlay)), 0);
    EXPECT_EQ(coins->parent(), root);

    setInt(std::string(GameConstants::coinsAndGemsAnimationPlay), 1);
    setInt(std::string(GameConstants::selectedLevelNumber), 1);
    levels->playAnimationsOfLevel();
    // The coins are moved under the node that was played, so that they fly from there; in the
    // first half they stayed under the root.
    EXPECT_EQ(coins->parent(), n1->gameObject());
    stepSeconds(1.05);
    EXPECT_TRUE(coins->child(0)->activeSelf());
    // 1.75 s after the pass the piece has reached the bar and is hidden again.
    stepSeconds(0.7);
    EXPECT_FALSE(coins->child(0)->activeSelf());
}

TEST_F(LevelNodesTest, EventNodesKeepTheirProgressUnderTheEventName) {
    prefs().setString(GameConstants::isEventSelected, GameConstants::eventSelectedYes);
    EventLevel* e1 = addNode<EventLevel>(1);
    EventLevel* e2 = addNode<EventLevel>(2);
    e2->requiredLetters = 2;
    // Names are the event name followed by the level number, so "EVENT_11" below is event EVENT_1,
    // level 1. The three values say that the level is done, its letter is due and two of its jobs
    // are won.
    setInt("LevelNumberEVENT_1", 1);
    setInt("GotLetterOfEventLevelEVENT_11", 1);
    setInt("LevelNumberEVENT_1SubLevelsOfResturent1", 2);
    manager->loadEventLevels();
    EXPECT_EQ(getInt("LetterValueOfEventsEVENT_1"), 1);
    EXPECT_EQ(getInt("GotLetterOfEventLevelisAdded ofEVENT_11"), 1);
    EXPECT_EQ(litStars(e1), 2);
    // Being current and being open are separate: node 2 is next in line but still lacks a letter.
    EXPECT_EQ(e2->selfImage->sprite->name, "current");
    EXPECT_FALSE(e2->isOpen); // one letter held, two needed
    // The tap loads the event document and stores the event's name.
    e1->selectLevel();
    EXPECT_EQ(prefs().getString(GameConstants::selectedEventName), "EVENT_1");
    // Two jobs won make the third the next one.
    EXPECT_EQ(ui->textForLevelNumber->text, "LEVEL 1 - 3");
    EXPECT_EQ(economy->gpNumber, 4);
}

TEST_F(LevelNodesTest, ScrollRoutineOnlyClimbs) {
    // Starts below the target, so the bar should move up over several frames: still near 0.2 after
    // one step and at 0.5 within 0.35 s.
    levels->scrollValueBar->setValue(0.2f);
    levels->levelScroll(0.5f);
    step();
    EXPECT_NEAR(levels->scrollValueBar->value(), 0.2f, 1e-5f);
    stepSeconds(0.35);
    EXPECT_NEAR(levels->scrollValueBar->value(), 0.5f, 1e-5f);
    // A target below the present value is set at once, since the gradual routine only adds to the
    // bar.
    levels->levelScroll(0.1f); // from above: straight there
    step();
    EXPECT_NEAR(levels->scrollValueBar->value(), 0.1f, 1e-5f);
}

} // namespace
} // namespace qf::test

namespace qf::test {
namespace {

TEST_F(LevelNodesTest, ABundleLevelOpensOnlyOnceItsRestaurantIsFetched) {
    auto* loader = make("Downloader")->addComponent<AssetsLoadingScript>();
    Level* n1 = addNode(1);
    n1->sceneName = "Table 2";
    n1->isAssetBundleScene = true;
    levels->playAnimationsOfLevel();
    n1->selectLevel(); // "Table 2" is not among this data's scenes: nothing to fetch
    EXPECT_EQ(infoShown(), "Asset Downloading Required");
    EXPECT_FALSE(ui->targetScreen->activeInHierarchy());
    ui->infoDialogue->parent()->setActive(false);
    // Slot 0 answers for "Table 2" and slot 1 for "Table 3". Slot 1 alone would not open this
    // node, so the next line sets slot 0 as well.
    loader->isDownloadedSpecificBundle = {false, true, false};
    loader->isDownloadedSpecificBundle[0] = true;
    n1->selectLevel();
    EXPECT_TRUE(ui->targetScreen->activeInHierarchy());
    // A restaurant whose scene is in the build counts as fetched, and only that slot is flagged.
    loader->isDownloadedSpecificBundle = {false, true, false};
    // Index 9 lies beyond the three slots, so the call has to return without touching the vector.
    loader->LoadDLCButton(9);
    loader->LoadDLCButton(1); // "Table 3": not in this data either
    EXPECT_EQ(loader->isDownloadedSpecificBundle, (std::vector<bool>{false, true, false}));
}

} // namespace
} // namespace qf::test
