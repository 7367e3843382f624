// Restaurant 1's upgrade window on the shipped map, tapped as a player does, and what the kitchen
// reads from those purchases when its next job starts.
#include "R1Kitchen.h"

#include "engine/Button.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "progression/LevelAndUpgradeManager.h"
#include "progression/UpgradeItems.h"
#include "progression/UpgradeItemsManager.h"
#include "progression/UpgradesAndLevelUI.h"
#include "restaurants/r1/Table1_CuttleFishStove.h"
#include "restaurants/r1/Table1_Octopus.h"
#include "restaurants/r1/Table1_OctopusPlate.h"
#include "restaurants/r1/Table1_OctopusStove.h"
#include "state/GameConstants.h"

#include <filesystem>

namespace qf::test::r1 {
namespace {

using C = GameConstants;

class Table1UpgradeOnMapTest : public ::testing::Test, public R1Kitchen {
protected:
    static constexpr const char* window = "Canvas/Upgrade Backdrop/Upgrade Window 0";
    UpgradesAndLevelUI* ui = nullptr;

    void SetUp() override {
        // The kitchen waits out the map visit, as the game's single services do.
        for (GameObject* o : {economy->gameObject(), catalogue->gameObject(), kitchen}) o->setPersistent(true);
        ASSERT_TRUE(engine().scenes().loadSceneFile(std::filesystem::path(QF_DATA_DIR) / "scenes" / "Level Map From Table 1 to 4.json"))
            << engine().scenes().lastError();
        step(2);
        ui = engine().find("Canvas")->getComponent<UpgradesAndLevelUI>();
        ASSERT_TRUE(ui);
        // The reward wheel opens by itself on a first visit; the player closes it first.
        ui->clickOnCrossButtonOfDialogue(ui->spinWheelDialogue.get());
        stepSeconds(0.5);
        economy->SUBTRACT_TOTAL_COINS_OF_GAME(economy->SET_GET_TOTAL_COINS_OF_GAME() - 5000);
        ui->clickOnUpgradeButton(0);
        stepSeconds(0.5);
    }
    GameObject* entry(const std::string& title) {
        return engine().find(std::string(window) + "/Entries/Table 1 Upgrades/" + title + " Card/" + title);
    }
    // A tap on the card, then on the dialog's coin price.
    void buy(const std::string& title, bool onTheName = false) {
        GameObject* e = entry(title);
        ASSERT_TRUE(e) << title;
        tap(onTheName ? engine().find(std::string(window) + "/Entries/Table 1 Upgrades/" + title + " Card/" + title + "/Face/Name") : e);
        stepSeconds(0.5);
        ASSERT_TRUE(ui->upgradeItemDialogue->activeInHierarchy()) << title;
        tap(engine().find("Canvas/Upgrade Dialogs Backdrop/Upgrade Dialog/Price"));
        stepSeconds(0.5);
    }
    std::string caption(const std::string& title) {
        return engine().find(std::string(window) + "/Entries/Table 1 Upgrades/" + title + " Card/" + title + "/Face/Stage")
            ->getComponent<Text>()
            ->text;
    }
};

TEST_F(Table1UpgradeOnMapTest, TheWindowShowsEveryEntryWithItsCaption) {
    EXPECT_TRUE(engine().find(std::string(window) + "/Entries")->activeInHierarchy());
    EXPECT_EQ(ui->levelAndUpgradeManager->upgradeItemsManager->upgradeItems.size(), 16u);
    EXPECT_EQ(caption("Octopus"), "STEP 1 OF 2");
    EXPECT_EQ(caption("Octopus Sandwich"), "LOCKED");
    // A locked entry names its level in the dialog.
    tap(entry("Octopus Sandwich"));
    stepSeconds(0.5);
    EXPECT_EQ(ui->infoDialogueText->text, "Unlocks at Level 3");
}

TEST_F(Table1UpgradeOnMapTest, PurchasesChangeWhatTheKitchenReadsAtTheNextJobStart) {
    auto* first = addStove<Table1_OctopusStove>(0);
    auto* second = addStove<Table1_OctopusStove>(1);
    auto* third = addStove<Table1_OctopusStove>(2);
    auto* otherKind = addStove<Table1_CuttleFishStove>(1);
    auto* plate = addPlate<Table1_OctopusPlate>(1, 1);
    auto* octopus = cookingTile<Table1_Octopus>("Octopus");
    Tabl1_JuiceHolder* secondGlass = juiceHolder(1, 200.0f);
    const int makeTime = economy->TIMER_OF_TABLE_1_JUICER_MACHINE();

    buy("Octopus Stoves");
    buy("Octopus Plates");
    buy("Octopus", true); // the card's name takes the tap too
    buy("Juicer");
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), 5000 - 1100 - 500 - 900 - 900);
    EXPECT_EQ(caption("Octopus Stoves"), "STEP 2 OF 2");
    // The juice coins entry now shows the juice as the new juicer makes it.
    EXPECT_EQ(entry("Juice")->getComponent<Image>()->sprite->name, "juice_glass_full_1");

    table->UpgradeAllItems();
    for (Stove* s : {static_cast<Stove*>(first), static_cast<Stove*>(second), static_cast<Stove*>(third), static_cast<Stove*>(otherKind)})
        s->setTimes();
    EXPECT_FALSE(first->isLocked);
    EXPECT_FALSE(second->isLocked);
    EXPECT_TRUE(third->isLocked);
    EXPECT_TRUE(otherKind->isLocked);
    EXPECT_EQ(first->timeOfStoveForCook, 4.0f);
    EXPECT_EQ(first->timeOfStoveForBurn, 9.0f);
    EXPECT_FALSE(plate->isLocked);
    EXPECT_EQ(octopus->priceOfItem, 9);
    EXPECT_EQ(octopus->upgradeNumber, 1);
    EXPECT_TRUE(secondGlass->gameObject()->activeSelf());
    EXPECT_EQ(juicer->unlockNumber, 1);
    juicer->setTime();
    EXPECT_EQ(juicer->timeToMake, makeTime - 1);
}

} // namespace
} // namespace qf::test::r1
