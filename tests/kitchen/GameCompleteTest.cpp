// The results screen: gems, the progress keys the maps read, the count-up, the video reward, the fail screen.
#include "kitchen/KitchenScreenHarness.h"

#include "state/GameConstants.h"

namespace qf::test {
namespace {

// Calls the results screen directly, without playing a job, and checks the stored progress keys,
// rewards, texts, sounds and time scale it leaves. A test fills the table's level, job and
// counters first, because levelCompleted and levelFailed take their numbers from there, and then
// steps time to follow the count-up or the freeze. Missing keys read as -1 through pref, which
// separates "never written" from a stored 0. The engine and its stored keys last for a whole test,
// so loops over cases must reset what an earlier round changed.
class GameCompleteTest : public KitchenScreenTest {
protected:
    // The job index counts from 0, so index 2 is the third job and appears as 3 in texts and
    // stored keys. The key is 0 unless a test asks for one.
    void job(int level, int jobIndex, int key = 0) {
        table->levelNumber = level;
        table->subLevelNumber = jobIndex;
        table->targetLKeys = key;
    }
    int pref(const std::string& key) { return prefs().getInt(key, -1); }
};

TEST_F(GameCompleteTest, WinOfTheThirdJobOfLevelTwelveWritesTheMapKeys) {
    // A level above 12, so that a plain overwrite with the level just won would be noticed.
    prefs().setInt("LevelNumber", 15);
    job(12, 2, 1);
    int gems = economy->SET_GET_TOTAL_GEMS_OF_GAME();
    results->levelCompleted();
    EXPECT_EQ(pref("LevelNumber"), 15) << "never lowered";
    EXPECT_EQ(pref("GotKeyOfLevel12"), 1);
    EXPECT_EQ(pref("LevelNumberSubLevelsOfResturent12"), 3);
    EXPECT_EQ(pref("ReadyCoinsAndGemsAnimationPlay"), 1);
    EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), gems + 5);
    EXPECT_EQ(results->randomGemsToAdd, 5);
    EXPECT_EQ(results->levelText[0]->text, "Level 12 - 3");
    EXPECT_TRUE(shown(complete));
    EXPECT_TRUE(results->starsParticles[0]->gameObject()->activeSelf());
    EXPECT_EQ(gemBarText->text, std::to_string(gems + 5));
}

TEST_F(GameCompleteTest, GemsByJobAndTheLevelRaisedOnlyUpwards) {
    struct Case {
        int stored, level, jobIndex, gems, levelAfter;
    };
    // Job indexes 0, 1 and 2 earn 2, 3 and 5 gems. The stored level becomes the larger of the two:
    // 4 with level 5 gives 5, while 9 with level 5 stays 9. The -1 row must come first, as it
    // relies on no level having been stored yet.
    for (const Case& c : {Case{-1, 7, 0, 2, 7}, Case{4, 5, 1, 3, 5}, Case{9, 5, 2, 5, 9}, Case{3, 4, 0, 2, 4}}) {
        SCOPED_TRACE(c.level * 10 + c.jobIndex);
        if (c.stored >= 0) prefs().setInt("LevelNumber", c.stored);
        job(c.level, c.jobIndex);
        // Gems add up across the rows, so each row compares the difference and not the total.
        int gems = economy->SET_GET_TOTAL_GEMS_OF_GAME();
        results->levelCompleted();
        EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME() - gems, c.gems);
        EXPECT_EQ(pref("LevelNumber"), c.levelAfter);
        EXPECT_EQ(pref("LevelNumberSubLevelsOfResturent" + std::to_string(c.level)), c.jobIndex + 1);
    }
}

TEST_F(GameCompleteTest, ReplayingAnEarlierJobOverwritesTheJobNumber) {
    prefs().setInt("LevelNumberSubLevelsOfResturent4", 3);
    prefs().setInt("GotKeyOfLevel4", 1);
    // Unlike the level number, these two keys take the latest result even when it is lower: 3
    // becomes 1, and the key goes from 1 to 0.
    job(4, 0, 0);
    results->levelCompleted();
    EXPECT_EQ(pref("LevelNumberSubLevelsOfResturent4"), 1);
    EXPECT_EQ(pref("GotKeyOfLevel4"), 0);
}

TEST_F(GameCompleteTest, EventWinWritesUnderTheSelectedEventName) {
    table->isEventTable = true;
    job(6, 1, 1);
    results->levelCompleted();
    EXPECT_EQ(pref("LevelNumberEVENT_1"), 6);
    // The level follows the event name with no separator, so the ending "EVENT_16" is EVENT_1 with
    // level 6.
    EXPECT_EQ(pref("GotLetterOfEventLevelEVENT_16"), 1);
    EXPECT_EQ(pref("LevelNumberEVENT_1SubLevelsOfResturent6"), 2);
    EXPECT_EQ(pref("LevelNumber"), -1) << "the regular progress is left alone";
    EXPECT_EQ(pref("GotKeyOfLevel6"), -1);

    // The same win is run again under another name, which shows that the selected event is looked
    // up on each call.
    prefs().setString("SelectedEventName", "EVENT_2");
    results->levelCompleted();
    EXPECT_EQ(pref("LevelNumberEVENT_2"), 6);
    EXPECT_EQ(pref("GotLetterOfEventLevelEVENT_26"), 1);
    EXPECT_EQ(pref("LevelNumberEVENT_2SubLevelsOfResturent6"), 2);
}

TEST_F(GameCompleteTest, CountUpTimeline) {
    job(2, 0, 1);
    table->currentCoins = 40;
    combo->comboCoins = 12;
    // Emptied so that the counts below cover only sounds made from levelCompleted onwards.
    platform().played.clear();
    results->levelCompleted();
    GameObject* coinsRow = results->combinationOfReward[0].get();
    EXPECT_TRUE(coinsRow->activeSelf());
    EXPECT_FALSE(results->combinationOfReward[1]->activeSelf());
    stepSeconds(0.2);
    EXPECT_NEAR(coinsRow->transform().localScale.x, 1.2f, 1e-4);
    EXPECT_EQ(countPlayed("coins-count"), 1) << "ticking starts as the row settles";
    // One tick every 0.1 seconds from 0.2 on: at 1.2 seconds that makes 11, and the twentieth
    // falls at 2.1.
    stepSeconds(1.0);
    EXPECT_EQ(countPlayed("coins-count"), 11);
    // The numbers shown while ticking are not fixed, so only their range is checked: from 0 up to
    // but not including the true amount.
    int shownNow = std::stoi(results->totalCoinsText->text);
    EXPECT_GE(shownNow, 0);
    EXPECT_LT(shownNow, 40);
    stepSeconds(0.9); // 2.1 s: the twentieth tick, then the true amount
    EXPECT_EQ(countPlayed("coins-count"), 20);
    EXPECT_EQ(results->totalCoinsText->text, "40");
    EXPECT_EQ(countPlayed("coins-add"), 1);
    EXPECT_TRUE(results->combinationOfReward[1]->activeSelf());
    EXPECT_FALSE(results->nextButtons[0]->activeSelf());
    // From here each row opens and fills 0.2 seconds later, and the next row opens 0.2 after that.
    // Gems fill at 2.3, the key at 2.7 and the combo at 3.1.
    stepSeconds(0.2); // 2.3 s
    EXPECT_TRUE(results->nextButtons[0]->activeSelf());
    EXPECT_TRUE(results->nextButtons[1]->activeSelf());
    EXPECT_EQ(results->gemsText->text, "2");
    EXPECT_FALSE(results->combinationOfReward[2]->activeSelf());
    stepSeconds(0.2); // 2.5 s
    EXPECT_TRUE(results->combinationOfReward[2]->activeSelf());
    EXPECT_EQ(countPlayed("item-unlock"), 1);
    stepSeconds(0.2); // 2.7 s
    EXPECT_EQ(results->keyText->text, "1");
    EXPECT_FALSE(results->combinationOfReward[3]->activeSelf());
    stepSeconds(0.2); // 2.9 s
    EXPECT_TRUE(results->combinationOfReward[3]->activeSelf());
    EXPECT_TRUE(results->comboText->text.empty());
    stepSeconds(0.2); // 3.1 s
    EXPECT_EQ(results->comboText->text, "+12");
    stepSeconds(1.0);
    EXPECT_EQ(countPlayed("coins-count"), 20) << "twenty ticks, counted whole";
    EXPECT_FLOAT_EQ(timeScale(), 1.0f) << "the results screen does not freeze";
}

TEST_F(GameCompleteTest, WinWithNoCoinsCountsZeroes) {
    job(1, 0);
    table->currentCoins = 0;
    results->levelCompleted();
    stepSeconds(0.2);
    // Samples from 0.3 to 1.4 seconds, all during the ticking, where an amount of 0 must not let
    // any other number flash up.
    for (int i = 0; i < 12; ++i) {
        stepSeconds(0.1);
        EXPECT_EQ(results->totalCoinsText->text, "0");
    }
    stepSeconds(2.0);
    EXPECT_EQ(results->totalCoinsText->text, "0");
}

TEST_F(GameCompleteTest, RewardedVideoPaysTwiceTheCoinsAndCountsUpAfterTheFirstCount) {
    job(3, 1);
    table->currentCoins = 40;
    results->levelCompleted();
    // The first count is over by about 3.1 seconds, so the reward's count can start at once.
    stepSeconds(3.5);
    // Read after the win, so the 80 added below, twice the 40 earned, is the video's reward alone.
    int coins = economy->SET_GET_TOTAL_COINS_OF_GAME();
    results->rewardOnRewardedVideo();
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), coins + 80);
    EXPECT_EQ(coinBarText->text, std::to_string(coins + 80));
    EXPECT_FALSE(results->nextButtons[1]->activeSelf());
    EXPECT_EQ(results->nextButtons[0]->transform().position().x, 300.0f);
    EXPECT_EQ(results->nextButtons[0]->transform().position().y, -200.0f);
    stepSeconds(2.2);
    EXPECT_EQ(results->totalCoinsText->text, "80");
}

TEST_F(GameCompleteTest, OnlyOneCountUpRunsAtATime) {
    job(3, 1);
    table->currentCoins = 40;
    platform().played.clear();
    results->levelCompleted();
    stepSeconds(0.5);
    results->rewardOnRewardedVideo(); // watched while the first count still runs
    stepSeconds(1.0);
    // Ticks at 0.2 to 1.5 s of the first count, plus the reward's own sound: never two counts at once.
    EXPECT_EQ(countPlayed("coins-count"), 14 + 1);
    // Now 4.0 seconds in. The combo text is the last step of the first count, so seeing it means
    // that count was not cut short.
    stepSeconds(2.5);
    EXPECT_EQ(results->comboText->text, "+0") << "the first count ran to its end";
    stepSeconds(2.5);
    EXPECT_EQ(results->totalCoinsText->text, "80") << "then the reward's count";
    // One reward sound and two full counts of twenty ticks, 41 in all.
    EXPECT_EQ(countPlayed("coins-count"), 1 + 20 + 20);
}

TEST_F(GameCompleteTest, FailShowsTheMissedTargetCostsEnergyAndFreezes) {
    struct Case {
        int task;
        const char* reached;
        const char* wanted;
        const char* icon;
    };
    // Task 0 compares coins, 1 dishes and 2 thumbs. The three pairs set below all differ, so text
    // taken from the wrong counter cannot pass.
    for (const Case& c : {Case{0, "35", "/100", "coins-task"}, Case{1, "3", "/6", "dishes-task"}, Case{2, "2", "/5", "thumbs-task"}}) {
        SCOPED_TRACE(c.task);
        job(8, 2);
        table->currentTask = c.task;
        table->currentCoins = 35;
        table->targetLCoins = 100;
        table->serveDishes = 3;
        table->targetLDishes = 6;
        table->thumbsUp = 2;
        table->targetLThumbsUp = 5;
        table->sideTarget = 2;
        // The round before ended with time frozen. Without this reset the check for a running
        // clock at 0.5 seconds would fail from the second round on.
        engine().time().setTimeScale(1.0f);
        results->levelFailed();
        EXPECT_EQ(results->earnedCoinsOnLevelFail->text, "35");
        EXPECT_EQ(results->levelText[1]->text, "Level 8 - 3");
        EXPECT_EQ(results->targetTextForLevelFail[0]->text, c.reached);
        EXPECT_EQ(results->targetTextForLevelFail[1]->text, c.wanted);
        EXPECT_EQ(results->targetImageOnLevelFail->sprite->name, c.icon);
        EXPECT_TRUE(results->sideTarget->enabled());
        EXPECT_EQ(results->sideTarget->sprite->name, "no-burn");
        EXPECT_TRUE(shown(fail));
        // The freeze falls between 0.5 and 0.6 seconds after the fail, which is why the scale is
        // checked on both sides.
        stepSeconds(0.5);
        EXPECT_FLOAT_EQ(timeScale(), 1.0f);
        stepSeconds(0.1);
        EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    }
    EXPECT_EQ(pref("LevelNumber"), -1) << "no progress on a fail";
    EXPECT_EQ(pref("ReadyCoinsAndGemsAnimationPlay"), -1);
}

TEST_F(GameCompleteTest, FailWithoutASideTargetShowsNoSideIcon) {
    table->sideTarget = 0;
    results->levelFailed();
    EXPECT_FALSE(results->sideTarget->enabled());
}

TEST_F(GameCompleteTest, ButtonsRestoreTimeAndReturnToTheMap) {
    struct Case {
        std::function<void()> button;
        bool replayKeys;
    };
    // Replay has to stay last: it stores shouldTargetScreenOn, and the stored key would break the
    // -1 expected for the other two buttons.
    const Case cases[] = {{[this] { results->clickOnHome(); }, false},
                          {[this] { results->clickOnNext(); }, false},
                          {[this] { results->clickOnReplay(); }, true}};
    for (const Case& c : cases) {
        // Cleared in each round so that the name found later was written by this button and not by
        // the one before.
        prefs().setString(GameConstants::selectedSceneName, "");
        job(9, 1);
        results->levelFailed();
        stepSeconds(1.0);
        ASSERT_FLOAT_EQ(timeScale(), 0.0f);
        takePlayed();
        c.button();
        // Checked before any step, so the click itself has to bring time back.
        EXPECT_FLOAT_EQ(timeScale(), 1.0f);
        EXPECT_EQ(countPlayed("button"), 1);
        EXPECT_TRUE(loading->activeSelf());
        step();
        EXPECT_EQ(prefs().getString(GameConstants::selectedSceneName), "Test Map");
        EXPECT_EQ(pref("shouldTargetScreenOn"), c.replayKeys ? 1 : -1);
        if (c.replayKeys) {
            // The replay keys hold the job index as it is, counted from 0, while the progress key
            // stores it plus one.
            EXPECT_EQ(pref("selectedLevelNumber"), 9);
            EXPECT_EQ(pref("selectedSubLevelNumber"), 1);
        }
    }
}

TEST_F(GameCompleteTest, StopGameFreezesAfterItsWait) {
    results->startCoroutine(results->stopGame(2));
    // Just short of the 2 seconds asked for; the next 0.2 crosses them.
    stepSeconds(1.9);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    stepSeconds(0.2);
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
}

} // namespace
} // namespace qf::test
