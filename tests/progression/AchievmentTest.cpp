// Achievement rows: progress text and bar, one claim that pays once and lasts, claimed rows sink in order.
#include "progression/ProgressionHarness.h"

#include "progression/Achievment.h"
#include "progression/AchievmentAndMissionManager.h"

namespace qf::test {
namespace {

// Each test stores counters in the prefs, adds rows and lets the manager load them. A row's name
// links it all: it is the key of its counter and, after "Claimed_", the key of its claim.
class AchievmentTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        pane = make("Achievements Pane", canvas);
        manager = make("Achievements", canvas)->addComponent<AchievmentAndMissionManager>();
    }
    // Builds a row with all its parts wired by hand. Rows become children of the pane in the order
    // of the calls, which is the starting order for the sorting test.
    Achievment* addRow(const std::string& name, float total, int gemsReward = 3, int coinsReward = 100) {
        GameObject* o = make("Row " + name, pane);
        auto* row = o->addComponent<Achievment>();
        row->achievmentAnMissionManager = manager;
        row->claimButton = make("Claim", o);
        row->nameOfAcievmentOrMission = make("Name", o)->addComponent<Text>();
        row->discription = make("About", o)->addComponent<Text>();
        row->statusText = make("Status", o)->addComponent<Text>();
        // Gems come first and coins second; the tests read the texts by these positions.
        row->gemsAndCoindReward = {make("Gems", o)->addComponent<Text>(), make("Coins", o)->addComponent<Text>()};
        row->filler = make("Bar", o)->addComponent<Image>();
        // The first entry is the bare name, which also serves as the prefs key. The object itself
        // is called "Row " plus the name.
        row->nameAndDiscription = {name, "About " + name};
        row->total = total;
        row->gemsReward = gemsReward;
        row->coinsReward = coinsReward;
        // The manager draws the rows in this list, so a row has to be added before the load.
        manager->achivemnets.push_back(row);
        return row;
    }
    std::vector<std::string> order() {
        std::vector<std::string> out;
        for (int i = 0; i < pane->childCount(); ++i) out.push_back(pane->child(i)->name());
        return out;
    }

    GameObject* pane = nullptr;
    AchievmentAndMissionManager* manager = nullptr;
};

TEST_F(AchievmentTest, ACounterPastItsTotalReadsFullAndOffersTheClaim) {
    // 12 of 10 is cut to the total: the text reads "10/10" and the bar stops at 1. For 7 of 10 the
    // bar stands at 0.7 and no claim is offered.
    prefs().setInt("Good Day!", 12);
    prefs().setInt("Being Lazy", 7);
    Achievment* done = addRow("Good Day!", 10);
    Achievment* half = addRow("Being Lazy", 10);
    manager->loadMissionsAndAchievments();
    EXPECT_EQ(done->statusText->text, "10/10");
    EXPECT_FLOAT_EQ(done->filler->fillAmount(), 1.0f);
    EXPECT_TRUE(done->claimButton->activeSelf());
    EXPECT_EQ(half->statusText->text, "7/10");
    EXPECT_FLOAT_EQ(half->filler->fillAmount(), 0.7f);
    EXPECT_FALSE(half->claimButton->activeSelf());
    EXPECT_EQ(done->nameOfAcievmentOrMission->text, "Good Day!");
    EXPECT_EQ(done->gemsAndCoindReward[0]->text, "3");
    EXPECT_EQ(done->gemsAndCoindReward[1]->text, "100");
}

TEST_F(AchievmentTest, AClaimPaysOnceAndStaysClaimedAfterARestart) {
    prefs().setInt("Good Day!", 10);
    Achievment* row = addRow("Good Day!", 10, 4, 250);
    manager->loadMissionsAndAchievments();
    row->clickOnClaimButton();
    // The second click must pay nothing, so the totals are 4 gems and 250 coins, not 8 and 500.
    row->clickOnClaimButton();
    EXPECT_EQ(gems(), 4);
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), 250);
    // The claim is stored as the string "True", not as a number.
    EXPECT_EQ(prefs().getString("Claimed_Good Day!"), "True");
    EXPECT_FALSE(row->claimButton->activeSelf());
    EXPECT_EQ(row->statusText->text, "10/10");

    // Imitates a restart: with the old row destroyed and the list emptied, the new row can learn
    // of the claim only from the prefs.
    engine().destroy(row->gameObject());
    step();
    manager->achivemnets.clear();
    Achievment* again = addRow("Good Day!", 10, 4, 250);
    manager->loadMissionsAndAchievments();
    EXPECT_TRUE(again->isClaimed);
    EXPECT_FALSE(again->claimButton->activeSelf());
    again->clickOnClaimButton();
    EXPECT_EQ(gems(), 4);
}

TEST_F(AchievmentTest, ClaimedRowsSinkBelowTheOthersInTheirOrder) {
    // All four counters are full, so only the stored claims can change the order.
    for (const char* n : {"Good Day!", "Food on Fire", "Bonus Customer", "Being Lazy"}) {
        prefs().setInt(n, 5);
        addRow(n, 5);
    }
    prefs().setString("Claimed_Good Day!", "True");
    prefs().setString("Claimed_Bonus Customer", "True");
    // The claimed rows move to the end and both groups keep their own order: Food on Fire before
    // Being Lazy, then Good Day! before Bonus Customer.
    manager->loadMissionsAndAchievments();
    EXPECT_EQ(order(), (std::vector<std::string>{"Row Food on Fire", "Row Being Lazy", "Row Good Day!", "Row Bonus Customer"}));
    // A second load starts from the sorted rows and must leave them as they are, or the rows would
    // change places at each redraw.
    manager->loadMissionsAndAchievments();
    EXPECT_EQ(order(), (std::vector<std::string>{"Row Food on Fire", "Row Being Lazy", "Row Good Day!", "Row Bonus Customer"}));
}

TEST_F(AchievmentTest, ATotalOfZeroIsNeverClaimableAndItsBarStaysEmpty) {
    // A counter of 0 does reach a total of 0, so a plain comparison would offer the claim, and the
    // bar would divide 0 by 0. Both need the zero total handled apart.
    prefs().setInt("Delicious Crabs", 0);
    Achievment* zero = addRow("Delicious Crabs", 0);
    // Has no stored counter, which reads as 0.
    Achievment* never = addRow("Nonstop Cooking Chef", 20);
    manager->loadMissionsAndAchievments();
    EXPECT_FALSE(zero->claimButton->activeSelf());
    EXPECT_FLOAT_EQ(zero->filler->fillAmount(), 0.0f);
    EXPECT_EQ(zero->statusText->text, "0/0");
    // Calls the claim directly although its button is hidden, so the claim has to check the total
    // itself.
    zero->clickOnClaimButton();
    EXPECT_EQ(gems(), 0);
    EXPECT_FALSE(prefs().hasKey("Claimed_Delicious Crabs"));
    EXPECT_EQ(never->statusText->text, "0/20");
}

TEST_F(AchievmentTest, TabsShowOnePaneAndRedrawTheRows) {
    GameObject* second = make("Missions Pane", canvas);
    manager->achievmentsAndMissions = {pane, second};
    // The first sprite marks the chosen tab, the second the others.
    manager->whiteAndBlackSprites = {sprite("tab-on"), sprite("tab-off")};
    manager->achievmentsAndMissionsImages = {make("Tab 0", canvas)->addComponent<Image>(),
                                             make("Tab 1", canvas)->addComponent<Image>()};
    Achievment* row = addRow("Good Day!", 2);
    // Set after the row was added, and the test never loads the rows itself. The "1/2" below
    // therefore comes from the tab click, even though the row's pane is hidden by it.
    prefs().setInt("Good Day!", 1);
    manager->clickOnEnableMode(1);
    EXPECT_FALSE(pane->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(manager->achievmentsAndMissionsImages[1]->sprite->name, "tab-on");
    EXPECT_EQ(manager->achievmentsAndMissionsImages[0]->sprite->name, "tab-off");
    EXPECT_EQ(row->statusText->text, "1/2");
}

} // namespace
} // namespace qf::test
