// Job loader and single-instance life of the economy store, over small fixture documents.
#include "state/GameEconomy.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Platform.h"
#include "engine/PreferenceStore.h"
#include "engine/TextResources.h"
#include "engine/WallClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qf {
namespace {

using Orders = std::vector<std::vector<std::string>>;

// Selects one folder of level documents by name. "loader" has both documents the store reads,
// while "no-event" goes without "Event 1".
EngineConfig fixture(const char* name) {
    EngineConfig config;
    config.dataDir = std::string(QF_TEST_DIR) + "/fixtures/levels/" + name;
    return config;
}

class GameEconomyLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        eco = engine.createObject("Economy")->addComponent<GameEconomy>();
        engine.step(1.0 / 60); // start reads both documents and parses "GameData"
    }

    // A new engine for each test, so no test sees a job loaded by another. The engine holds the
    // component; eco is a plain pointer that is valid as long as the engine is.
    Engine engine{fixture("loader")};
    GameEconomy* eco = nullptr;
};

TEST_F(GameEconomyLoaderTest, StartReadsBothTextsAndParsesTheRegularDocument) {
    EXPECT_EQ(eco->readerJsonData[0], engine.resources().load("GameData"));
    EXPECT_EQ(eco->readerJsonData[1], engine.resources().load("Event 1"));
    ASSERT_FALSE(eco->orderData.empty());
    // Seven entries mean that level numbers 0 to 6 have a place and 7 is the first one past the
    // end.
    EXPECT_EQ(eco->orderData[0].count(), 7);
}

TEST_F(GameEconomyLoaderTest, CopiesTheJobEntryIndexedByTheLevelNumberAsPassed) {
    // The level is used as an index just as passed, while the job is lowered by one: job 2 is
    // stored and looked up as 1.
    eco->initializeData(5, 2); // root[0][5][1][0]
    EXPECT_EQ(eco->levelNumber, 5);
    EXPECT_EQ(eco->subLevelNumber, 1);
    EXPECT_EQ(eco->targetTime, 90);
    EXPECT_EQ(eco->targetDishes, 0);
    EXPECT_EQ(eco->targetThumbsUp, 0);
    EXPECT_EQ(eco->targetCoins, 150);
    EXPECT_EQ(eco->targetKeys, 1);
    // This is the zero-based place of the key job within the level, here job 2. It belongs to the
    // level, so it stays 1 below when job 1, which has no key itself, is loaded.
    EXPECT_EQ(eco->keyNumber, 1);
    EXPECT_EQ(eco->targetCustomerTime, 30);
    EXPECT_EQ(eco->sideTarget, 2);
    EXPECT_EQ(eco->gpNumber, 0);
    EXPECT_EQ(eco->unlockItemNumbers, (std::vector<int>{3, 1, 4}));
    EXPECT_EQ(eco->levelDataList, (Orders{{"T1_A1"}, {"T1_A2", "T1_C1"}, {"T1_B1", "T1_B2", "T1_D1"}}));
    // Counts the orders, not the dishes: three orders with six dishes between them.
    EXPECT_EQ(eco->totalCustomerOfLevel, 3);

    eco->initializeData(5, 1); // the next job replaces the lists rather than appending
    EXPECT_EQ(eco->subLevelNumber, 0);
    EXPECT_EQ(eco->targetKeys, 0);
    EXPECT_EQ(eco->keyNumber, 1);
    EXPECT_EQ(eco->unlockItemNumbers, std::vector<int>{});
    EXPECT_EQ(eco->totalCustomerOfLevel, 4);
}

// The level's jobs are searched for keys whichever job is asked for. Level 3 has keys on jobs 1
// and 2, and the later one wins, giving 1. A level without a key leaves the number alone, so it
// depends on what was loaded before.
TEST_F(GameEconomyLoaderTest, KeyJobIsTheLastKeyOfTheLevelAndSurvivesALevelWithoutOne) {
    eco->initializeData(2, 1); // no key job: a fresh run keeps 0
    EXPECT_EQ(eco->keyNumber, 0);
    eco->initializeData(1, 1);
    EXPECT_EQ(eco->keyNumber, 2);
    eco->initializeData(2, 3);
    EXPECT_EQ(eco->keyNumber, 2) << "kept from the level loaded before";
    eco->initializeData(3, 3); // keys on jobs 1 and 2
    EXPECT_EQ(eco->keyNumber, 1);
}

TEST_F(GameEconomyLoaderTest, EmptyOrdersAndUnlocksGiveEmptyLists) {
    // Fills the lists first, so that finding them empty afterwards proves they were cleared.
    eco->initializeData(5, 2);
    eco->initializeData(4, 1);
    EXPECT_TRUE(eco->unlockItemNumbers.empty());
    EXPECT_TRUE(eco->levelDataList.empty());
    EXPECT_EQ(eco->totalCustomerOfLevel, 0);
}

// Values are written straight into the fields as they are read, with no return to the earlier
// state on an error. After a failed load the fields are therefore a mixture of two jobs.
TEST_F(GameEconomyLoaderTest, AFailureStopsAtTheBadValueAndKeepsTheRestOfThePreviousJob) {
    eco->initializeData(5, 2);
    // Level 4 job 2 has no "Customer Time": what comes before it is new, what follows is old.
    EXPECT_THROW(eco->initializeData(4, 2), JsonError);
    EXPECT_EQ(eco->levelNumber, 4);
    EXPECT_EQ(eco->subLevelNumber, 1);
    EXPECT_EQ(eco->targetTime, 60);
    EXPECT_EQ(eco->targetCoins, 100);
    EXPECT_EQ(eco->targetKeys, 0);
    // The key search has already run by the time the missing value is reached: level 5 had left 1
    // here.
    EXPECT_EQ(eco->keyNumber, 2);
    EXPECT_EQ(eco->targetCustomerTime, 30);
    EXPECT_EQ(eco->sideTarget, 2);
    EXPECT_EQ(eco->unlockItemNumbers, (std::vector<int>{3, 1, 4}));
    EXPECT_TRUE(eco->levelDataList.empty()) << "emptied before anything is read";
    // The count is set after the orders have been read, so it still gives the 3 of the previous
    // job although the list is empty.
    EXPECT_EQ(eco->totalCustomerOfLevel, 3);

    // Level 4 job 3: the second order holds a number where a dish id belongs.
    eco->initializeData(5, 2);
    EXPECT_THROW(eco->initializeData(4, 3), JsonError);
    // Orders are added one at a time, so the good one before the bad value remains.
    EXPECT_EQ(eco->levelDataList, (Orders{{"T1_A1"}}));
    EXPECT_EQ(eco->totalCustomerOfLevel, 3);
}

TEST_F(GameEconomyLoaderTest, BadIndexesAndNonIntegersReachTheCaller) {
    struct Case {
        int level, job;
    };
    // Covers a level past the end, a job past the end, job 0, which becomes index -1, and a
    // negative level. Level 6 lies within the seven entries but has no usable job 1.
    for (Case c : {Case{7, 1}, Case{1, 4}, Case{1, 0}, Case{-1, 1}, Case{6, 1}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.job));
        EXPECT_THROW(eco->initializeData(c.level, c.job), JsonError);
        // Both numbers are stored before the lookup, so they name the requested job even when the
        // load fails.
        EXPECT_EQ(eco->levelNumber, c.level);
        EXPECT_EQ(eco->subLevelNumber, c.job - 1);
    }
}

// Both documents are parsed into the same orderData, so the one loaded last answers later calls.
// The same level and job gives a time of 77 from the event document and 60 from the regular one.
TEST_F(GameEconomyLoaderTest, TheEventDocumentServesUntilTheRegularOneIsParsedAgain) {
    eco->loadEvent1Data();
    eco->initializeData(1, 1);
    EXPECT_EQ(eco->targetTime, 77);
    EXPECT_EQ(eco->gpNumber, 4);
    eco->initializeData(1, 2);
    EXPECT_EQ(eco->gpNumber, 4);
    eco->loadGameData();
    eco->initializeData(1, 1);
    EXPECT_EQ(eco->targetTime, 60);
    EXPECT_EQ(eco->gpNumber, 0);
}

TEST_F(GameEconomyLoaderTest, AFailedParseLeavesNoDocument) {
    // Cuts the text off in the middle of an object. The earlier document must not stay usable
    // after the failed parse, and the regular text in slot 0 is untouched, so it can be parsed
    // again.
    eco->readerJsonData[1] = "[[ [], [ [{\"Time\": 1,";
    EXPECT_THROW(eco->loadEvent1Data(), JsonError);
    EXPECT_TRUE(eco->orderData.empty());
    EXPECT_THROW(eco->initializeData(1, 1), JsonError);
    eco->loadGameData();
    EXPECT_FALSE(eco->orderData.empty());
    EXPECT_NO_THROW(eco->initializeData(1, 1));
}

TEST(GameEconomyStart, AMissingDocumentStopsTheStartBeforeAnyParse) {
    Engine engine{fixture("no-event")};
    auto* eco = engine.createObject("Economy")->addComponent<GameEconomy>();
    // The engine logs a start that throws and keeps the frame going.
    EXPECT_NO_THROW(engine.step(1.0 / 60));
    // The cast is unchecked and relies on an engine configured with just a data folder using a
    // RecordingPlatform.
    auto& logs = static_cast<RecordingPlatform&>(engine.platform()).logs;
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("GameEconomy.start"), std::string::npos);
    EXPECT_NE(logs[0].find("Event 1"), std::string::npos);
    // The texts are read in order, and both must be there before parsing begins. The first one
    // therefore arrives, yet orderData stays empty.
    EXPECT_FALSE(eco->readerJsonData[0].empty());
    EXPECT_TRUE(eco->readerJsonData[1].empty());
    EXPECT_TRUE(eco->orderData.empty());
}

TEST(GameEconomyInstance, TheFirstCopyStaysAndALaterCopyRemovesItself) {
    Engine engine{fixture("loader")};
    GameObject* first = engine.createObject("Economy");
    auto* eco = first->addComponent<GameEconomy>();
    // The instance is set while the component is being added, before any frame has run.
    EXPECT_EQ(GameEconomy::instance, eco);
    EXPECT_TRUE(first->persistent());
    engine.step(1.0 / 60);
    // Loads a job so that the first copy has values that a second copy could disturb.
    eco->initializeData(5, 2);

    GameObject* second = engine.createObject("Economy");
    auto* copy = second->addComponent<GameEconomy>();
    copy->readerJsonData[0] = "not read"; // the copy must not parse anything on its way out
    engine.step(1.0 / 60);
    // The second object is gone after one frame, which leaves the first as the single root.
    EXPECT_EQ(engine.roots().size(), 1u);
    EXPECT_EQ(GameEconomy::instance, eco);
    EXPECT_EQ(eco->levelNumber, 5);
    EXPECT_EQ(eco->totalCustomerOfLevel, 3);
    EXPECT_FALSE(eco->orderData.empty());

    // A scene change leaves the held copy in place.
    engine.clearScene();
    EXPECT_EQ(GameEconomy::instance, eco);
    EXPECT_EQ(engine.roots().size(), 1u);
}

TEST(GameEconomyInstance, DestroyingTheHeldCopyClearsTheInstance) {
    {
        Engine engine{fixture("loader")};
        GameObject* go = engine.createObject("Economy");
        go->addComponent<GameEconomy>();
        engine.step(1.0 / 60);
        engine.destroy(go);
        // A frame is run after the destroy call before the instance is expected to be null.
        engine.step(1.0 / 60);
        EXPECT_EQ(GameEconomy::instance, nullptr);
    }
    // Checked again once the engine itself is gone, since a static pointer outlives it and must
    // not point to a destroyed component.
    EXPECT_EQ(GameEconomy::instance, nullptr);
}

} // namespace
} // namespace qf
