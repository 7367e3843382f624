#include "MapHarness.h"

#include "engine/PreferenceStore.h"
#include "tutorial/Tutorial.h"

namespace qf::test {
namespace {

class TargetScreenTest : public MapTest {
protected:
    // The economy holds one job entry as a node tap would have left it.
    void job(int level, int job, JobSpec s) {
        economy->readerJsonData[0] = levelDocument(0);
        economy->levelNumber = level;
        economy->subLevelNumber = job - 1;
        economy->targetCoins = s.coins;
        economy->targetDishes = s.dishes;
        economy->targetThumbsUp = s.thumbs;
        economy->targetTime = s.time;
        economy->sideTarget = s.side;
        economy->gpNumber = s.gp;
        economy->keyNumber = s.key;
    }
    int lit() {
        int n = 0;
        for (auto& s : ui->levelCounterStars) n += s->gameObject()->child(0)->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(TargetScreenTest, StarsBarAndKeyFollowTheJob) {
    job(12, 1, {.coins = 50, .key = 1});
    ui->showTargetScreen();
    EXPECT_EQ(lit(), 1);
    EXPECT_FLOAT_EQ(ui->fillerOfLevelCounter->fillAmount(), 0.0f);
    EXPECT_FALSE(ui->keysOnLevelTarget[0]->enabled());
    EXPECT_TRUE(ui->keysOnLevelTarget[1]->enabled());
    EXPECT_EQ(ui->textForLevelNumber->text, "LEVEL 12 - 1");
    job(12, 3, {.coins = 50, .key = 1});
    ui->showTargetScreen();
    EXPECT_EQ(lit(), 3);
    EXPECT_FLOAT_EQ(ui->fillerOfLevelCounter->fillAmount(), 1.0f);
    EXPECT_TRUE(ui->keysOnLevelTarget[1]->enabled());
}

TEST_F(TargetScreenTest, NotificationLineSpellsOutGoalTimeAndRule) {
    struct Case {
        JobSpec s;
        const char* line;
        bool clock;
        bool rule;
    };
    const Case cases[] = {
        {{.coins = 500, .time = 120, .side = 2}, "Earn 500 coins in 120 seconds, No Item should BURN!", true, true},
        {{.dishes = 10}, "Serve 10 dishes.", false, false},
        {{.thumbs = 6, .time = 90}, "Get 6 thumbs up in 90 seconds, ", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        job(2, 1, c.s);
        ui->showTargetScreen();
        EXPECT_EQ(ui->notificationText->text, c.line);
        EXPECT_EQ(ui->timer->enabled(), c.clock);
        EXPECT_EQ(ui->sideTarget->enabled(), c.rule);
    }
    EXPECT_EQ(ui->targetImage->sprite->name, "thumbs");
    EXPECT_EQ(ui->targetText->text, "6");
}

TEST_F(TargetScreenTest, UpgradeHintFromLevelThreeWhileEntriesAreLeft) {
    Tutorial* tutorial = make("Tutorial")->addComponent<Tutorial>();
    // The hint points at step target 0, the upgrade button.
    tutorial->objectsForTutorial = {ui->upgradeButton};
    tutorial->dialogueBar = make("Bar", tutorial->gameObject());
    tutorial->textOfCharecter = make("Bar Text", tutorial->dialogueBar.get())->addComponent<Text>();
    for (int i = 0; i < 3; ++i) tutorial->dialogueBarPositions.emplace_back(make("Bar Place", tutorial->gameObject()));
    addEntry(0);
    step();
    struct Case {
        int level;
        bool clickedBefore;
        bool typed;
    };
    const Case cases[] = {
        {2, false, false}, // too early
        {3, false, true},  // before the first tap on the button: every opening
        {3, false, true},
        {5, true, true},   // once per level up to 8
        {5, true, false},
        {9, true, false},  // above 8: never once the button was used
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        prefs().setInt(GameConstants::upgradeClickedToturial, c.clickedBefore ? 1 : 0);
        prefs().setInt("isThisLEvelUpgradeClicked3", 0);
        tutorial->textOfCharecter->text.clear();
        job(c.level, 1, {.coins = 10});
        ui->showTargetScreen();
        step();
        EXPECT_EQ(tutorial->textOfCharecter->text == "Tap on Upgrade Button", c.typed);
        EXPECT_EQ(ui->upgradeButton->activeSelf(), c.level >= 3);
    }
}

TEST_F(TargetScreenTest, NoUpgradeButtonWhenTheRestaurantIsComplete) {
    FixtureUpgrade* e = addEntry(0);
    prefs().setInt(e->key, 2);
    step();
    job(5, 1, {.coins = 10});
    ui->showTargetScreen();
    EXPECT_FALSE(ui->upgradeButton->activeSelf());
    EXPECT_EQ(ui->playButton->transform().position().x, 0.0f);
    job(5, 1, {.coins = 10, .gp = 1}); // another restaurant with nothing listed: also complete
    ui->showTargetScreen();
    EXPECT_FALSE(ui->upgradeButton->activeSelf());
}

} // namespace
} // namespace qf::test

namespace qf::test {
namespace {

TEST_F(TargetScreenTest, OddJobValuesReadNothingOutsideTheScreensLists) {
    // A rule number past the icons, a key job past the key images, a job past the stars, and
    // screens that list fewer icons than the rules: nothing is read outside a list.
    ui->sideTargetImages.resize(2);
    ui->targetedIcons.resize(1);
    ui->levelCounterStars.pop_back();
    job(4, 3, {.thumbs = 2, .key = 7, .side = 3});
    ui->showTargetScreen();
    EXPECT_FALSE(ui->sideTarget->enabled());
    EXPECT_EQ(ui->targetText->text, "2");
    for (auto& k : ui->keysOnLevelTarget) EXPECT_FALSE(k->enabled());
    EXPECT_EQ(lit(), 2);
    EXPECT_EQ(ui->notificationText->text, "Get 2 thumbs up.Don't DISPOSE any item!");
    job(4, 1, {.coins = 5, .side = 9}); // no such rule: no rule text
    ui->showTargetScreen();
    EXPECT_EQ(ui->notificationText->text, "Earn 5 coins.");
}

} // namespace
} // namespace qf::test
