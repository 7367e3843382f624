// Authored data: the three map scenes hold their nodes, gates, services and screens as the game needs them.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/SceneManager.h"
#include "kitchen/Table.h"
#include "progression/Achievment.h"
#include "progression/AchievmentAndMissionHandler.h"
#include "progression/AchievmentAndMissionManager.h"
#include "progression/CupCakeHandler.h"
#include "progression/EventGift.h"
#include "progression/EventLevel.h"
#include "progression/Gift.h"
#include "progression/GiftManager.h"
#include "progression/LevelAndUpgradeManager.h"
#include "progression/LevelManager.h"
#include "progression/BoostsManager.h"
#include "progression/PowerUpBoosts.h"
#include "progression/SpinWheel.h"
#include "progression/UpgradesAndLevelUI.h"
#include "state/GameEconomy.h"
#include "shell/MainMenu.h"
#include "state/GameConstants.h"
#include "tutorial/Tutorial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace qf {
namespace {

namespace fs = std::filesystem;

// Returns the first match in the order of the scene's roots, looking at a root itself before its
// children. The true argument asks the child search to include inactive objects, as dialogs are
// authored hidden. The result is null when nothing matches, so callers check it before use.
template <class T>
T* find(const Engine& engine) {
    for (auto& root : engine.roots()) {
        if (auto* c = root->getComponent<T>()) return c;
        if (auto* c = root->getComponentInChildren<T>(true)) return c;
    }
    return nullptr;
}

// The bounds are inclusive: level 20 is still Table 1 and 21 is Table 2. Table 5 is missing from
// the sequence because the event's nodes use it, so level 121 goes from Table 4 straight to Table
// 6.
std::string sceneOf(int level) {
    if (level <= 20) return "Table 1";
    if (level <= 40) return "Table 2";
    if (level <= 80) return "Table 3";
    if (level <= 120) return "Table 4";
    if (level <= 160) return "Table 6";
    return "Table 7";
}

// Keys a player holds after the levels before this one, less a quarter for skipped key jobs.
int reachableKeys(int level) { return (level - 1) - (level - 1 + 3) / 4; }

// One map under test: its scene name without the extension, its inclusive range of level numbers,
// and the first level hidden behind each gate in the order of the gate list.
struct MapCase {
    const char* scene;
    int first, last;
    std::vector<int> gateStarts;
};

class MapScenes : public ::testing::TestWithParam<MapCase> {};

TEST_P(MapScenes, NodesGatesAndScreens) {
    const MapCase& c = GetParam();
    Engine engine;
    // A failed load ends the test here, with the loader's own error, since everything below reads
    // objects of the scene.
    ASSERT_TRUE(engine.scenes().loadSceneFile(fs::path(QF_DATA_DIR) / "scenes" / (std::string(c.scene) + ".json")))
        << engine.scenes().lastError();
    const bool event = std::string(c.scene) == "Event 1";

    auto* manager = find<LevelAndUpgradeManager>(engine);
    ASSERT_TRUE(manager);
    // Checked with ASSERT because the lines below follow these pointers.
    ASSERT_TRUE(manager->levelManager && manager->giftManager && manager->upgradesAndLevelUI && manager->loadingScreen);
    EXPECT_TRUE(find<GameEconomy>(engine));
    auto* tutorial = find<Tutorial>(engine);
    ASSERT_TRUE(tutorial);
    UpgradesAndLevelUI* ui = manager->upgradesAndLevelUI.get();
    EXPECT_TRUE(ui->exitDialogue);
    EXPECT_TRUE(ui->targetScreen && ui->infoDialogue && ui->noJobAvaiableDialogue && ui->upgradeItemDialogue);
    EXPECT_EQ(ui->upgradeWindows.size(), 7u);
    ASSERT_FALSE(tutorial->objectsForTutorial.empty());
    // The tutorial finds its objects by position, so the upgrade button has to stay first in the
    // list.
    EXPECT_EQ(tutorial->objectsForTutorial[0].get(), ui->upgradeButton.get());

    LevelManager* levels = manager->levelManager.get();
    const size_t count = static_cast<size_t>(c.last - c.first + 1);
    // Has to stop the test on a mismatch, as the loop indexes the list up to count. For levels 121
    // to 200 that is 80 nodes.
    ASSERT_EQ(event ? levels->eventLevels.size() : levels->level.size(), count);
    // Below any valid scroll value, so the first node passes at 0.
    float lastScroll = -1.0f;
    for (size_t i = 0; i < count; ++i) {
        Level* node = event ? static_cast<Level*>(levels->eventLevels[i].get()) : levels->level[i].get();
        const int number = c.first + static_cast<int>(i);
        SCOPED_TRACE(number);
        ASSERT_TRUE(node);
        // List position and name must agree: on the map starting at 121, index 0 has to be named
        // 121.
        EXPECT_EQ(node->gameObject()->name(), std::to_string(number));
        // Scroll values may repeat but not fall, so a later level never scrolls the map back.
        EXPECT_GE(node->valueOfScroll, lastScroll);
        lastScroll = node->valueOfScroll;
        if (event) {
            auto* e = static_cast<EventLevel*>(node);
            EXPECT_EQ(e->eventName, "EVENT_1");
            EXPECT_EQ(e->sceneName, "Table 5");
            // Ties the requirement to what can be earned. For level 11 there are 10 levels before
            // it, 13 / 4 = 3 keys are allowed as skipped, and so at most 7 letters may be asked.
            EXPECT_LE(e->requiredLetters, reachableKeys(number));
        } else {
            EXPECT_EQ(node->sceneName, sceneOf(number));
            // The range 21 to 120 covers exactly the nodes of Tables 2, 3 and 4.
            EXPECT_EQ(node->isAssetBundleScene, number >= 21 && number <= 120);
            EXPECT_LE(node->requiredKeys, reachableKeys(number));
        }
    }

    std::vector<int> starts;
    // An ASSERT inside the lambda leaves only the lambda, so the remaining gates are still
    // checked. A gate without levels adds no start and therefore also fails the comparison of
    // starts at the end.
    auto checkGate = [&](Gift& g, int required) {
        ASSERT_FALSE(g.levels.empty());
        EXPECT_EQ(g.levels.size(), g.levelPositions.size());
        // Takes the level number from the object's name, so a gate's first level must have a
        // numeric name.
        int first = std::stoi(g.levels.front()->name());
        starts.push_back(first);
        // A gate must be payable from the levels in front of it. One starting at 21 has 20 levels
        // before it, less 23 / 4 = 5, so it may ask for 15 keys at most.
        EXPECT_LE(required, reachableKeys(first));
        for (size_t k = 0; k < g.levels.size(); ++k) {
            // The levels behind a gate must follow each other without a gap, in list order.
            EXPECT_EQ(g.levels[k]->name(), std::to_string(first + static_cast<int>(k)));
            EXPECT_FALSE(g.levels[k]->activeSelf()); // hidden until the gate opens
        }
    };
    if (event)
        for (auto& g : manager->giftManager->eventGifts) checkGate(*g, g->lettersRequired);
    else
        for (auto& g : manager->giftManager->gift) checkGate(*g, g->keysRequired);
    // Compares whole lists, so a missing, extra or reordered gate fails as well as a wrong start.
    EXPECT_EQ(starts, c.gateStarts);
}

// Walks up the parents from the object itself, so an object counts as being under itself. A null
// object or a null ancestor gives false.
bool isUnder(const GameObject* o, const GameObject* ancestor) {
    for (const GameObject* p = o; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

TEST_P(MapScenes, TheWheelsSlotsMeetThePointerAndTheBoostDialogsShareTheTargetBackdrop) {
    const MapCase& c = GetParam();
    Engine engine;
    ASSERT_TRUE(engine.scenes().loadSceneFile(fs::path(QF_DATA_DIR) / "scenes" / (std::string(c.scene) + ".json")));
    auto* ui = find<UpgradesAndLevelUI>(engine);
    auto* spin = find<SpinWheel>(engine);
    ASSERT_TRUE(ui && spin && spin->wheel && spin->ClaimingPanel && spin->first_time_reward_obj);

    // Slot i is under the pointer (straight above the hub) once the wheel has turned 45 x i.
    ASSERT_EQ(spin->prize_Sprites.size(), 8u);
    EXPECT_EQ(spin->rewards, (std::vector<int>{2, 1, 2, 2, 1, 1, 1, 1}));
    EXPECT_EQ(spin->timer, 1440);
    EXPECT_EQ(spin->priceOFSpinWheel, 10);
    GameObject* wheel = spin->wheel.get();
    // The pointer is looked up beside the wheel, not on it, so it stays in place while the wheel
    // turns.
    GameObject* pointer = wheel->parent()->find("Pointer");
    ASSERT_TRUE(pointer);
    const Vec2 hub = wheel->transform().position();
    EXPECT_NEAR(pointer->transform().position().x, hub.x, 0.5f);
    EXPECT_GT(pointer->transform().position().y, hub.y);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Eight slots of 45 degrees fill the circle. Slot 2, for example, must reach the top after
        // a turn of 90.
        wheel->transform().localRotation = 45.0f * static_cast<float>(i);
        GameObject* slot = wheel->find("Slot " + std::to_string(i));
        ASSERT_TRUE(slot);
        auto* picture = slot->getComponent<Image>();
        ASSERT_TRUE(picture && picture->sprite);
        // Ties the picture seen on the slot to the prize list at the same index, so the wheel
        // cannot show one prize and list another.
        EXPECT_EQ(picture->sprite->name, spin->prize_Sprites[static_cast<size_t>(i)]->name);
        Vec2 at = slot->transform().position() - hub;
        EXPECT_NEAR(at.x, 0.0f, 0.5f);
        // Needed besides the check on x, which a slot straight below the hub would pass too.
        EXPECT_GT(at.y, 0.0f);
        // The remainder brings the angle into -180 to 180, so a slot turned by a full 360 counts
        // as upright.
        EXPECT_NEAR(std::remainder(slot->transform().rotation(), 360.0f), 0.0f, 0.01f) << "upright under the pointer";
    }
    // The spin turns 8 times the curve: from 0 up to an eighth, never back.
    ASSERT_FALSE(spin->animationCurves.empty());
    const AnimationCurve& curve = spin->animationCurves[0];
    EXPECT_FLOAT_EQ(curve.evaluate(0.0f), 0.0f);
    // Eight times an eighth is 1, the whole of the value the spin scales.
    EXPECT_FLOAT_EQ(curve.evaluate(1.0f), 0.125f);
    // Compares 100 neighbouring samples, because the two end values alone would not reveal a dip
    // in between.
    for (int k = 1; k <= 100; ++k) EXPECT_GE(curve.evaluate(k / 100.0f), curve.evaluate((k - 1) / 100.0f));
    // Closing the wheel hides its parent, the wheel dialog; the claim panel lies beside it.
    GameObject* dialog = ui->spinWheelDialogue.get();
    ASSERT_EQ(wheel->parent(), dialog);
    // Under the dialog, the claim panel would vanish together with the wheel when it closes.
    EXPECT_FALSE(isUnder(spin->ClaimingPanel.get(), dialog));
    EXPECT_EQ(spin->ClaimingPanel->parent(), dialog->parent());
    EXPECT_TRUE(isUnder(spin->first_time_reward_obj.get(), spin->ClaimingPanel.get()));
    EXPECT_FALSE(spin->first_time_reward_obj->activeSelf());

    // The five boosts, by power-up number, each with its purchase number.
    auto* boosts = ui->boostManager.get();
    ASSERT_TRUE(boosts);
    ASSERT_EQ(boosts->boosts.size(), 5u);
    // The position in the list decides which boost is used, so the class at each index is checked,
    // not just the count.
    EXPECT_TRUE(dynamic_cast<NoAngryCustomerBoost*>(boosts->boosts[0].get()));
    EXPECT_TRUE(dynamic_cast<SaveBurnBoost*>(boosts->boosts[1].get()));
    EXPECT_TRUE(dynamic_cast<InstantCookBoost*>(boosts->boosts[2].get()));
    EXPECT_TRUE(dynamic_cast<DoubleCoinsBoost*>(boosts->boosts[3].get()));
    EXPECT_TRUE(dynamic_cast<AutoServeCustomerBoost*>(boosts->boosts[4].get()));
    // Indexed by position in the list. The numbers are not simply position plus one: the first and
    // third are exchanged, so no angry customer has 3 and instant cook has 1.
    const int purchase[] = {3, 2, 1, 4, 5};
    for (size_t n = 0; n < 5; ++n) {
        Boosts* b = boosts->boosts[n].get();
        ASSERT_TRUE(b);
        EXPECT_EQ(b->boostNumber, purchase[n]);
        EXPECT_TRUE(isUnder(b->gameObject(), ui->targetScreen.get()));
        // Tests the smaller side, so a button of 200 by 100 fails although it is wide enough.
        EXPECT_GE(std::min(b->gameObject()->size.x, b->gameObject()->size.y), 120.0f);
        // Guards the access to child 1 on the next line, which has to hold the count text.
        ASSERT_GE(b->gameObject()->childCount(), 2);
        EXPECT_TRUE(isUnder(b->textForNumberOfBoosts->gameObject(), b->gameObject()->child(1)));
        EXPECT_FALSE(b->unlockReqString.empty());
        EXPECT_FALSE(b->textForStatemt.empty());
    }
    // The buy and information dialogs sit on the target screen's backdrop.
    GameObject* backdrop = ui->targetScreen->parent();
    ASSERT_TRUE(boosts->bootsDialogue && boosts->dialogueInformation);
    // With a common parent, showing or hiding the backdrop covers the target screen and both boost
    // dialogs alike.
    EXPECT_EQ(boosts->bootsDialogue->parent(), backdrop);
    EXPECT_EQ(boosts->dialogueInformation->parent(), backdrop);
    EXPECT_TRUE(boosts->buyGemsButton && boosts->buyBoostButton && boosts->getFreeButton && boosts->priceText &&
                boosts->textOfInformation && boosts->textForStatment && boosts->informationOfunlockItem);
}

// The last argument names the cases Map1, Map121 and Event. GoogleTest allows only letters, digits
// and underscores there, so the scene names with their spaces cannot be used directly.
INSTANTIATE_TEST_SUITE_P(Maps, MapScenes,
                         ::testing::Values(MapCase{"Level Map From Table 1 to 4", 1, 120, {21, 41, 81}},
                                           MapCase{"Level Map From Table 6", 121, 200, {161}},
                                           MapCase{"Event 1", 1, 40, {11, 21, 31}}),
                         [](const auto& info) { return std::string(info.param.scene).substr(0, 5) == "Event" ? std::string("Event") : "Map" + std::to_string(info.param.first); });

TEST(MapScenesData, GiftNumbersAreDistinctOverBothMapsAndGive10KeysIsBoundNowhere) {
    // Declared outside the loop so that it gathers numbers across both maps; a set for each scene
    // would miss a number used once on either.
    std::set<int> numbers;
    for (const char* scene : {"Level Map From Table 1 to 4", "Level Map From Table 6"}) {
        Engine engine;
        ASSERT_TRUE(engine.scenes().loadSceneFile(fs::path(QF_DATA_DIR) / "scenes" / (std::string(scene) + ".json")));
        // insert reports false in second when the number is already present, which is how a
        // duplicate is caught and printed.
        for (auto& g : find<GiftManager>(engine)->gift) EXPECT_TRUE(numbers.insert(g->giftNumber).second) << g->giftNumber;
    }
    for (auto& e : fs::directory_iterator(fs::path(QF_DATA_DIR) / "scenes")) {
        std::ifstream in(e.path());
        // Searches the raw text of each scene file rather than loaded objects, so a mention fails
        // wherever in the file it stands.
        std::stringstream s;
        s << in.rdbuf();
        EXPECT_EQ(s.str().find("give10KEys"), std::string::npos) << e.path();
    }
}

// One row per counter the kitchen adds to: the claim flag is kept per name, so a name twice would
// pay its reward once for two rows. A total of 0 could never be claimed.
TEST(MapScenesData, TheAchievementRowsAreTheTenCountedCountersWithTheirMakerAndDialogs) {
    const std::set<std::string> counted = {
        std::string(GameConstants::Out_of_Coins), std::string(GameConstants::Good_Day),
        std::string(GameConstants::Being_Lazy), std::string(GameConstants::Customers_Satisfaction),
        std::string(GameConstants::Bonus_Customer), std::string(GameConstants::Food_on_Fire),
        std::string(GameConstants::Rewarded_Chef), std::string(GameConstants::Hot_Summer_Cold_Winter),
        std::string(GameConstants::Famous_Restaurant_in_Town), std::string(GameConstants::Popular_Restaurant)};
    for (const char* scene : {"Level Map From Table 1 to 4", "Level Map From Table 6", "Event 1"}) {
        SCOPED_TRACE(scene);
        Engine engine;
        ASSERT_TRUE(engine.scenes().loadSceneFile(fs::path(QF_DATA_DIR) / "scenes" / (std::string(scene) + ".json")));
        auto* manager = find<LevelAndUpgradeManager>(engine);
        ASSERT_TRUE(manager && manager->achievementAndMissionManager && manager->cupCakeHandler);
        AchievmentAndMissionManager& rows = *manager->achievementAndMissionManager;
        EXPECT_EQ(rows.achievmentsAndMissions.size(), 2u);
        EXPECT_EQ(rows.achievmentsAndMissionsImages.size(), 2u);
        EXPECT_EQ(rows.whiteAndBlackSprites.size(), 2u);
        std::set<std::string> names;
        for (auto& row : rows.achivemnets) {
            ASSERT_TRUE(row);
            EXPECT_TRUE(counted.count(row->name())) << row->name();
            // Needed besides the comparison of sets below, because a set swallows a repeated name
            // and would still come out equal.
            EXPECT_TRUE(names.insert(row->name()).second) << row->name() << " twice";
            EXPECT_GT(row->total, 0.0f) << row->name();
            // Either reward may be zero, but not both, so claiming a row always gives something.
            EXPECT_GT(row->gemsReward + row->coinsReward, 0) << row->name();
            EXPECT_TRUE(row->claimButton && row->statusText && row->filler && row->gemsAndCoindReward.size() == 2);
            EXPECT_EQ(row->achievmentAnMissionManager.get(), &rows);
        }
        // The loop rejects unknown names; this equality also finds a counter that has no row.
        EXPECT_EQ(names, counted);
        UpgradesAndLevelUI* ui = manager->upgradesAndLevelUI.get();
        EXPECT_TRUE(ui->missionAndAchievmentDialogue && ui->increaseDeliveryCupCake && ui->deliverCupCake &&
                    ui->fillerOfCupCakeDelivery && ui->increaseDeliveryOFCupCakeButton && ui->cupCakeText);

        const CupCakeHandler& maker = *manager->cupCakeHandler;
        EXPECT_EQ(maker.timer, 120);
        EXPECT_EQ(maker.priceOfUpgradeMaker, 20);
        EXPECT_EQ(maker.priceOfInstantDelivery, 10);
        EXPECT_TRUE(maker.upgradeButton && maker.timerPart && maker.cupCakeAppear && maker.cupCakeForCloning &&
                    maker.cupCakeText && maker.maker && maker.makerSprite && maker.cupCakeForCollection);
        EXPECT_EQ(maker.textForMakerTimer.size(), 2u);
        ASSERT_TRUE(GameEconomy::instance);
        EXPECT_EQ(GameEconomy::instance->deliveryOfCupCakes, 3);
    }
}

// The kitchen counts into the handler, so it must be there wherever a run can start or count.
TEST(MapScenesData, TheMenuMapsAndKitchensHoldTheAchievementCounters) {
    int checked = 0;
    for (auto& e : fs::directory_iterator(fs::path(QF_DATA_DIR) / "scenes")) {
        // The demo scene belongs to the window front end, which this test does not link.
        if (e.path().extension() != ".json" || e.path().stem() == "Demo") continue;
        SCOPED_TRACE(e.path().filename().string());
        Engine engine;
        ASSERT_TRUE(engine.scenes().loadSceneFile(e.path())) << engine.scenes().lastError();
        // A scene without a kitchen table, a map manager or a main menu has no duty to hold the
        // counters and is skipped without being counted.
        if (!find<Table>(engine) && !find<LevelAndUpgradeManager>(engine) && !find<MainMenu>(engine)) continue;
        ++checked;
        EXPECT_TRUE(find<AchievmentAndMissionHandler>(engine));
    }
    // Keeps the test from passing on an almost empty folder, or when the searches above match
    // nothing and every scene is skipped.
    EXPECT_GE(checked, 5);
}

} // namespace
} // namespace qf
