// A restaurant written from docs/restaurants.md alone plays a whole job: tile taps, the reference
// cook chain, the plate's main item and add-on, serving, payment and the results screen.
#include "kitchen/fixture/FixtureRestaurant.h"
#include "kitchen/fixture/KitchenFixture.h"

#include <gtest/gtest.h>

namespace qf::test {
namespace {

class FixtureRestaurantTest : public ::testing::Test, public KitchenFixture {
protected:
    void build() {
        buildKitchen();
        // The restaurant's own table replaces the fixture's recording one.
        GameObject* driver = table->gameObject();
        engine().destroy(table);
        table = nullptr;
        fx = driver->addComponent<FxTable>();
        KitchenScreenHarness::table = fx;
        fx->uiManager = ui;
        fx->customerManager = customers;
        fx->plateManager = plateManager;
        fx->stoveManager = stoveManager;
        fx->itemManager = itemManager;
        fx->orderImagesHandler = images;
        fx->dustbin = dustbin;
        fx->levelSceneName = "Test Map";
        fx->tutorialLevel = 1;
        ui->table = fx;
        results->table = fx;
        customers->table = fx;
        plateManager->table = fx;
        stoveManager->table = fx;
        itemManager->table = fx;
        dustbin->table = fx;
        // Out of the way: the fixture's own stove, tiles and plate.
        plate->gameObject()->setActive(false);

        GameObject* kitchen = customers->gameObject()->parent();
        GameObject* so = make("Fx Octopus Stove", kitchen);
        so->transform().setPosition({300.0f, -450.0f});
        stoveFx = so->addComponent<FxStove>();
        stoveFx->stoveManager = stoveManager;
        stoveFx->scaleOfItem = 0.9f;
        stoveFx->positionOfItem = make("Fx Stove Spot", so);
        GameObject* timer = make("Fx Timer", so);
        timer->transform().localPosition = {0.0f, 160.0f};
        timer->size = {60.0f, 60.0f};
        timer->addComponent<Image>();
        make("Ring", timer)->addComponent<Image>();
        make("Hand", timer)->addComponent<Image>();
        timer->setActive(false);
        stoveFx->timer = timer;
        for (const char* s : {"Cooking Smoke", "Burnt Smoke"}) {
            GameObject* smoke = make(s, so);
            smoke->setActive(false);
            stoveFx->smoke.push_back(smoke);
        }
        stoveFx->counterImages = {namedSprite("frame-cook"), namedSprite("frame-burn")};
        stoveFx->counterChildImages = {namedSprite("ring-cook"), namedSprite("ring-burn")};
        stoveFx->counterChild1Images = {namedSprite("hand-cook"), namedSprite("hand-burn")};
        stoveManager->stoves = {stoveFx};

        GameObject* tileObject = make("Fx Octopus Tile", kitchen);
        tileObject->transform().setPosition({600.0f, -450.0f});
        tileObject->addComponent<Image>();
        make("Cooked Look", tileObject)->addComponent<Image>()->setAlpha(0.0f);
        octopus = tileObject->addComponent<FxOctopus>();
        octopus->table = fx;
        octopus->isClickable = true;
        octopus->byDefaultUnlock = true;
        octopus->Upgraded0mages = {namedSprite("raw"), namedSprite("cooked"), namedSprite("burnt")};
        octopus->itemUpgradeRaw = {namedSprite("tile")};

        GameObject* sandwichObject = make("Fx Sandwich Tile", kitchen);
        sandwichObject->transform().setPosition({800.0f, -450.0f});
        sandwichObject->addComponent<Image>();
        sandwich = sandwichObject->addComponent<FxSandwich>();
        sandwich->table = fx;
        sandwich->isClickable = true;
        sandwich->nameOfItem = std::string(sandwichKey);
        itemManager->items = {octopus, sandwich};

        GameObject* plateObject = make("Fx Octopus Plate", kitchen);
        plateObject->transform().setPosition({-300.0f, -300.0f});
        plateObject->addComponent<Image>();
        fxPlate = plateObject->addComponent<FxPlate>();
        fxPlate->plateManager = plateManager;
        fxPlate->nameOfItem = std::string(octopusPlateKey);
        fxPlate->isClickable = true;
        fxPlate->originalPosition = make("Fx Plate Home", kitchen);
        fxPlate->originalPosition->transform().setPosition({-300.0f, -300.0f});
        fxPlate->positionOfItems = make("Fx Plate Spot", plateObject);
        fxPlate->parentOfItems = make("Fx Plate Items", plateObject);
        plateManager->plates = {fxPlate};
        step();
    }

    void tap(GameObject* o) {
        engine().input().tapObject(o);
        step();
    }
    // Tile to stove to cooked, then onto the plate.
    void cookOntoThePlate() {
        tap(octopus->gameObject());
        GameObject* copy = octopus->itemClone.get();
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(stoveFx->itemOnStove.get(), copy);
        ASSERT_TRUE(stepUntil([&] { return copy->getComponent<FxOctopus>()->isCooked; }, 10.0));
        tap(copy);
        ASSERT_TRUE(fxPlate->isMainItemPlaced);
        ASSERT_TRUE(stoveFx->isFree);
    }

    LentRoutingNames names;
    FxTable* fx = nullptr;
    FxStove* stoveFx = nullptr;
    FxOctopus* octopus = nullptr;
    FxSandwich* sandwich = nullptr;
    FxPlate* fxPlate = nullptr;
};

TEST_F(FixtureRestaurantTest, PlaysAWholeJobFromTileTapsToTheResults) {
    build();
    setJob({.orders = {{"T1_A1"}, {"T1_A2"}}, .level = 2, .customerTime = 300, .coins = 10});
    fx->gameObject()->setActive(true);
    step();
    EXPECT_EQ(fx->upgradeRefreshes, 1);
    EXPECT_TRUE(stoveFx->isFree) << "unlocked by the job-start refresh";
    EXPECT_EQ(octopus->priceOfItem, economy->PRICE_OF_TABLE_1_OCTOPUS());
    ASSERT_TRUE(stepUntil([&] { return waiting().size() >= 1; }, 10.0));
    Customer* first = waiting().front();

    const double before = now();
    cookOntoThePlate();
    EXPECT_NEAR(now() - before, 0.2 + economy->TIMER_OF_COOKING_TABLE_1_OCTOPUS_STOVE(), 0.05) << "the reference chain";
    EXPECT_EQ(fxPlate->idOfProduct, "T1_A1");
    tap(fxPlate->gameObject());
    EXPECT_EQ(first->orderID, (std::vector<std::string>{"Order Served"}));
    ASSERT_TRUE(stepUntil([&] { return !fxPlate->isMainItemPlaced && !fxPlate->isSentToCustomer; }, 2.0));

    ASSERT_TRUE(stepUntil([&] {
        auto w = waiting();
        return !w.empty() && w.back() != first && w.back()->orderID == std::vector<std::string>{"T1_A2"};
    }, 20.0));
    Customer* second = waiting().back();
    stepSeconds(0.4); // the freed plate settles
    cookOntoThePlate();
    tap(sandwich->gameObject());
    EXPECT_TRUE(fxPlate->isAdOn2Added);
    EXPECT_EQ(fxPlate->idOfProduct, "T1_A2");
    EXPECT_EQ(fxPlate->PRICE_OF_SERVING_ITEM(), economy->PRICE_OF_TABLE_1_OCTOPUS() + economy->PRICE_OF_TABLE_1_OCTOPUS_SANDWICH());
    tap(fxPlate->gameObject()); // lands on the sandwich: it passes the tap to the plate
    EXPECT_EQ(second->orderID, (std::vector<std::string>{"Order Served"}));

    ASSERT_TRUE(stepUntil([&] { return shown(complete); }, 30.0)) << "the job is won and the results show";
    EXPECT_TRUE(fx->isSucceeded);
    EXPECT_EQ(prefs().getInt(GameConstants::levelNumber), 2);
    EXPECT_GT(economy->SET_GET_TOTAL_COINS_OF_GAME(), 0);
}

} // namespace
} // namespace qf::test
