// Restaurant 1's shipped scene "Table 1": how it is wired, and a whole job played on it by taps
// through the hit test, from the raw tiles to the results screen.
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "kitchen/Maker.h"
#include "kitchen/PlateManager.h"
#include "kitchen/TappingItems.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/ItemManager.h"
#include "kitchen/MakerManager.h"
#include "kitchen/UnlockRule.h"
#include "restaurants/r1/Tabl1_CakeHolder.h"
#include "restaurants/r1/Tabl1_JuiceHolder.h"
#include "restaurants/r1/Table1.h"
#include "restaurants/r1/Table1_Cake.h"
#include "restaurants/r1/Table1_CookingItem.h"
#include "restaurants/r1/Table1_Juice.h"
#include "restaurants/r1/Table1_Plate.h"
#include "restaurants/r1/Table1_ReadyToServeItemHolderManager.h"
#include "restaurants/r1/Table1_Stove.h"
#include "restaurants/r1/Table1_StoveManager.h"
#include "state/GameEconomy.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace qf::test {
namespace {

class Table1Scene : public ::testing::Test, public EngineHarness {
protected:
    Table1* table = nullptr;

    // Loads the shipped scene with a job in the economy store, as a map node leaves it.
    void load(const std::vector<std::vector<std::string>>& orders, int level, int coins, std::vector<int> unlocks = {}) {
        ASSERT_TRUE(engine().scenes().loadSceneFile(std::filesystem::path(QF_DATA_DIR) / "scenes" / "Table 1.json"));
        GameEconomy* e = GameEconomy::instance;
        ASSERT_NE(e, nullptr);
        e->levelNumber = level;
        e->subLevelNumber = 0;
        e->targetCoins = coins;
        e->targetCustomerTime = 180;
        e->levelDataList = orders;
        e->totalCustomerOfLevel = static_cast<int>(orders.size());
        e->unlockItemNumbers = std::move(unlocks);
        e->gpNumber = 0;
        table = find<Table1>("Kitchen");
        ASSERT_NE(table, nullptr);
        step();
    }
    template <class C>
    C* find(const std::string& path) {
        GameObject* o = engine().find(path);
        return o ? o->getComponent<C>() : nullptr;
    }
    GameObject* station(const std::string& name) { return engine().find("Kitchen/Stations/" + name); }
    // A tap where a player's finger would land on the object; false when the hit test gives the
    // point to something else.
    void tapOn(GameObject* o) {
        ASSERT_NE(o, nullptr);
        engine().input().tap(o->transform().position());
        step();
        stepSeconds(0.3);
    }
    template <class F>
    bool stepUntil(F condition, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frame); ++i) {
            if (condition()) return true;
            step();
        }
        return condition();
    }
    Customer* waitingFor(const std::string& dish) {
        for (auto& c : table->customerManager->customerOnTableList)
            if (c && c->isWaiting && std::find(c->orderID.begin(), c->orderID.end(), dish) != c->orderID.end())
                return c.get();
        return nullptr;
    }
    // The raw tile onto the first free stove, cooked, onto the first plate of its line.
    void cookAndPlate(const std::string& line) {
        tapOn(station("Table1 " + line + " Crate/Table1 " + line));
        auto* stove = find<Table1_Stove>("Kitchen/Stations/Table1 " + line + " Stove 1");
        ASSERT_NE(stove, nullptr);
        ASSERT_TRUE(stove->itemOnStove) << "the raw copy went to the first stove";
        GameObject* item = stove->itemOnStove.get();
        ASSERT_TRUE(stepUntil([&] { return item->getComponent<Table1_CookingItem>()->isCooked; }, 8.0));
        tapOn(item);
    }
};

TEST_F(Table1Scene, IsWiredAsTheMapsAndTheLevelGeneratorExpect) {
    load({{"T1_A1"}}, 2, 0);
    EXPECT_EQ(table->levelSceneName, "Level Map From Table 1 to 4");
    EXPECT_EQ(table->tutorialLevel, 1);
    EXPECT_EQ(table->unlockItemTutorialLevels, (std::vector<int>{3, 4, 5, 7, 9, 10}));
    std::vector<std::string> unlocks;
    for (auto& o : table->unlockItemsbyLevel) unlocks.push_back(o ? o->name() : "");
    EXPECT_EQ(unlocks, (std::vector<std::string>{"Table1 Octopus Sandwich", "Table1 Cuttle Fish Bread", "Table1 Octopus Salad",
                                                 "Table1 Cuttle Fish Salad", "Table1 Octopus Fries", "Table1 Cuttle Fish Sauce"}));
    EXPECT_GT(table->customerManager->customer.size(), table->customerManager->customerStayPosition.size());
    ASSERT_EQ(table->makerManager->makers.size(), 2u);
    EXPECT_TRUE(table->tableJug && table->cakeJug);

    // Three of each station, opening at stages 0, 1 and 2.
    std::multiset<std::pair<std::string, int>> stoves;
    for (auto& s : table->stoveManager->stoves) stoves.insert({s->typeName(), s->unlockedNumber});
    for (const char* kind : {"Table1_OctopusStove", "Table1_CuttleFishStove"})
        for (int i = 0; i < 3; ++i) EXPECT_EQ(stoves.count({kind, i}), 1u) << kind << " " << i;
    std::multiset<std::pair<std::string, int>> plates;
    for (auto& p : table->plateManager->plates) plates.insert({p->typeName(), p->unlockedNumber});
    for (const char* kind : {"Table1_OctopusPlate", "Table1_CuttleFishPlate"})
        for (int i = 0; i < 3; ++i) EXPECT_EQ(plates.count({kind, i}), 1u) << kind << " " << i;
    int juice = 0;
    for (auto& h : table->readyToServeItemHolderManager->readyToServeHolder) {
        ASSERT_TRUE(h);
        auto* glass = h->itemInHolder ? h->itemInHolder->getComponent<ReadyToServeItems>() : nullptr;
        ASSERT_NE(glass, nullptr) << "each holder holds its glass, so the auto-serve sweep reaches it";
        if (auto* j = dynamic_cast<Tabl1_JuiceHolder*>(h.get())) {
            EXPECT_EQ(j->glass.get(), glass);
            EXPECT_TRUE(glass->isDrink);
            EXPECT_EQ(h->unlockNumber, juice++);
        } else {
            auto* c = dynamic_cast<Tabl1_CakeHolder*>(h.get());
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->glass.get(), glass);
            EXPECT_FALSE(glass->isDrink);
        }
    }
    EXPECT_EQ(juice, 3);

    // With default upgrades one stove, plate and glass of a kind are open, and the locked
    // add-on tiles are hidden.
    EXPECT_FALSE(find<Table1_Stove>("Kitchen/Stations/Table1 Octopus Stove 1")->isLocked);
    EXPECT_TRUE(find<Table1_Stove>("Kitchen/Stations/Table1 Octopus Stove 2")->isLocked);
    EXPECT_FALSE(station("Table1 Juice Holder 2")->activeSelf());
    EXPECT_FALSE(station("Table1 Octopus Sandwich Tray/Table1 Octopus Sandwich")->activeSelf());
}

// Every object the unlock key is made from has a name of its own in the scene.
TEST_F(Table1Scene, UnlockableNamesAreUnique) {
    load({{"T1_A1"}}, 2, 0);
    std::vector<std::string> names;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (o.getComponent<TappingItems>() || o.getComponent<Stove>() || o.getComponent<Plate>() ||
            o.getComponent<ReadyToServeItemHolder>() || o.getComponent<Maker>())
            names.push_back(UnlockRule::statusKey(o));
        for (auto& c : o.children()) walk(*c);
    };
    walk(*engine().find("Kitchen"));
    std::set<std::string> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size());
}

// Everything a player taps in the kitchen is a thumb's size: tiles, plates, glasses, and the
// food as it stands on a stove.
TEST_F(Table1Scene, EveryStationTapIsAtLeast120By120) {
    load({{"T1_A1"}}, 2, 0);
    auto atLeast = [](const GameObject& o, float scale = 1.0f) {
        const Vec2 s = o.transform().lossyScale();
        EXPECT_GE(o.size.x * std::fabs(s.x) * scale, 120.0f) << o.name();
        EXPECT_GE(o.size.y * std::fabs(s.y) * scale, 120.0f) << o.name();
    };
    for (auto& item : table->itemManager->items) atLeast(*item->gameObject());
    for (auto& plate : table->plateManager->plates) atLeast(*plate->gameObject());
    for (auto& h : table->readyToServeItemHolderManager->readyToServeHolder) atLeast(*h->itemInHolder);
    // A copy on a stove takes its look's own size (128) at the stove's item scale.
    for (auto& stove : table->stoveManager->stoves) EXPECT_GE(128.0f * stove->scaleOfItem, 120.0f);
}

TEST_F(Table1Scene, AWholeJobFromTheTilesToTheResults) {
    // Level 3 job 1 unlocks the sandwich; a plated octopus with it, a juice, then a cuttlefish
    // and a cake for one customer: 7 + 6 + 5 + 6 coins.
    load({{"T1_A2"}, {"T1_D1"}, {"T1_B1", "T1_C1"}}, 2, 24, {0});
    GameObject* sandwich = station("Table1 Octopus Sandwich Tray/Table1 Octopus Sandwich");
    EXPECT_TRUE(sandwich->activeSelf()) << "the job's unlock shows the tile";

    ASSERT_TRUE(stepUntil([&] { return waitingFor("T1_A2") != nullptr; }, 10.0));
    Customer* first = waitingFor("T1_A2");
    cookAndPlate("Octopus");
    tapOn(sandwich);
    auto* plate = find<Table1_Plate>("Kitchen/Stations/Table1 Octopus Plate Place 1/Table1 Octopus Plate 1");
    EXPECT_EQ(plate->idOfProduct, "T1_A2");
    tapOn(plate->gameObject());
    ASSERT_TRUE(stepUntil([&] { return !first->isWaiting; }, 3.0));
    EXPECT_EQ(table->currentCoins, 7);

    ASSERT_TRUE(stepUntil([&] { return waitingFor("T1_D1") != nullptr; }, 10.0));
    auto* juice = find<Table1_Juice>("Kitchen/Stations/Table1 Juice Holder 1/Glass");
    ASSERT_TRUE(juice->isFilled) << "the juicer filled the first glass at the start";
    tapOn(juice->gameObject());
    ASSERT_TRUE(stepUntil([&] { return table->currentCoins >= 13; }, 3.0));

    ASSERT_TRUE(stepUntil([&] { return waitingFor("T1_B1") != nullptr; }, 15.0));
    cookAndPlate("Cuttle Fish");
    tapOn(station("Table1 Cuttle Fish Plate Place 1/Table1 Cuttle Fish Plate 1"));
    tapOn(station("Table1 Cake Holder 1/Glass"));
    ASSERT_TRUE(stepUntil([&] { return table->isGameCompleted; }, 15.0));

    EXPECT_TRUE(table->isSucceeded);
    EXPECT_GE(table->currentCoins, 24);
    ASSERT_TRUE(stepUntil([&] { return engine().find("Canvas/Results/Complete Backdrop/Complete")->activeInHierarchy(); }, 5.0));
    EXPECT_EQ(engine().find("Canvas/Results/Complete Backdrop/Complete/Ribbon/Title")->getComponent<Text>()->text, "Level 2 - 1");
}

} // namespace
} // namespace qf::test
