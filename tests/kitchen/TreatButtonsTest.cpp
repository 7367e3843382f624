// The kitchen's treat buttons: candy and cupcake visibility, the first-job gift, spending and the buy dialog.
#include "kitchen/fixture/KitchenFixture.h"

#include "progression/Candy.h"
#include "progression/CoolCandiesManager.h"
#include "progression/CupCakes.h"

namespace qf::test {
namespace {

// Adds two treat buttons to the built kitchen and links table, manager and buttons by hand. A tap
// on a button spends from the economy and puts a flying copy under flights, so the tests read the
// stock, the label and the children of flights.
class TreatButtons : public ::testing::Test, public KitchenFixture {
protected:
    void SetUp() override {
        buildKitchen();
        GameObject* bar = make("Treat Bar");
        flights = make("Flights");
        treats = make("Treats")->addComponent<CoolCandiesManager>();
        treats->table = table;
        // The link goes both ways: the manager knows the table, and the table needs the manager to
        // reach the buttons.
        table->coolCandiesManager = treats;
        candyButton = addButton<Candy>("Candy Button", bar);
        cupCakes = addButton<CupCakes>("Cupcake Button", bar);
        treats->coolCandies = {candyButton, cupCakes};
    }
    template <class T>
    T* addButton(const std::string& name, GameObject* bar) {
        GameObject* o = make(name, bar);
        o->addComponent<Image>();
        T* b = o->addComponent<T>();
        // The label has to be created before the sparkle. It becomes the first child, and the
        // cupcake's flying copy drops its first child.
        b->numberText = makeText("Count", o);
        make("Sparkle", o);
        b->coolCandiesManager = treats;
        b->parent = flights;
        // The sprite is named after its button, so a test can recognise the picture on the flying
        // copy.
        b->imageToSend = namedSprite(name + " flying");
        return b;
    }
    // A job at a highest won level, with one customer waiting at the counter.
    void startWithCustomer(int levelNumber) {
        // Stored before the start because it decides which buttons show. It is separate from the
        // job's own level, which is 2 here.
        prefs().setInt(GameConstants::levelNumber, levelNumber);
        setJob({.orders = {{"T1_A1"}, {"T1_A1"}}, .level = 2, .customerTime = 60});
        startJob();
        // The customer needs time to reach the counter. A failed ASSERT leaves only this helper,
        // not the test that called it.
        ASSERT_TRUE(stepUntil([&] { return !waiting().empty(); }, 10.0));
    }
    int candies() { return economy->SET_GET_TOTAL_CANDIES_OF_GAME(); }
    int cupcakesHeld() { return economy->SET_GET_TOTAL_CUPCAKE_OF_GAME(); }

    GameObject* flights = nullptr;
    CoolCandiesManager* treats = nullptr;
    Candy* candyButton = nullptr;
    CupCakes* cupCakes = nullptr;
};

// The gift does not depend on the button being visible: at level 0 the button is hidden, yet five
// candies arrive and the label is updated. The second call must leave 5, not 10.
TEST_F(TreatButtons, TheFirstJobGivesFiveCandiesOnceEvenWithTheButtonHidden) {
    prefs().setInt(GameConstants::levelNumber, 0);
    treats->upgradeCandies();
    EXPECT_FALSE(candyButton->gameObject()->activeSelf());
    EXPECT_EQ(candies(), 5);
    EXPECT_EQ(candyButton->numberText->text, "5");
    treats->upgradeCandies();
    EXPECT_EQ(candies(), 5);
}

// The limits are exclusive: cupcakes show above level 10 and candies above level 14. The rows sit
// on both sides of each limit.
TEST_F(TreatButtons, EachButtonShowsAboveItsLevel) {
    struct Case {
        int level;
        bool cupcake;
        bool candy;
    };
    for (Case c : {Case{10, false, false}, Case{11, true, false}, Case{14, true, false}, Case{15, true, true}}) {
        prefs().setInt(GameConstants::levelNumber, c.level);
        treats->upgradeCandies();
        EXPECT_EQ(cupCakes->gameObject()->activeSelf(), c.cupcake) << c.level;
        EXPECT_EQ(candyButton->gameObject()->activeSelf(), c.candy) << c.level;
    }
}

TEST_F(TreatButtons, ACandyForAWaitingCustomerFliesWithTheButtonsChildrenAndHoldsPatience) {
    economy->SET_GET_TOTAL_CANDIES_OF_GAME(3);
    // Marks the starting gift as already given, so its five candies do not add to the three set
    // above.
    prefs().setInt("IsByDefaultCandiesGiven", 1);
    startWithCustomer(15);
    candyButton->onPointerClick();
    EXPECT_EQ(candies(), 2);
    EXPECT_EQ(candyButton->numberText->text, "2");
    ASSERT_EQ(flights->childCount(), 1);
    GameObject* flying = flights->child(0);
    EXPECT_EQ(flying->childCount(), 2) << "label and sparkle go along";
    EXPECT_EQ(flying->getComponent<Image>()->sprite->name, "Candy Button flying");
    EXPECT_FLOAT_EQ(flying->transform().localScale.x, 0.6f);
    // The copy still has to lose its button component, and the check waits a step for that removal
    // to take effect.
    step();
    EXPECT_EQ(flying->getComponent<Candy>(), nullptr) << "the flying copy is no button";
    // The effect begins once the candy has arrived, so the flight is given a little over a second.
    stepSeconds(1.1);
    EXPECT_TRUE(customers->isCandyEffectRemaining);

    // While the effect lasts a tap neither spends a candy nor opens the buy dialog.
    candyButton->onPointerClick();
    EXPECT_EQ(candies(), 2) << "a second candy during the effect is not spent";
    EXPECT_FALSE(shown(KitchenScreenHarness::candy));
}

// An empty stock opens the buy dialog even with nobody at the counter. With candies in stock and
// no customer, the tap changes nothing.
TEST_F(TreatButtons, NoCandyLeftOpensTheBuyDialogAndNoCustomerSpendsNothing) {
    prefs().setInt("IsByDefaultCandiesGiven", 1);
    economy->SET_GET_TOTAL_CANDIES_OF_GAME(2);
    candyButton->onPointerClick(); // no customer at the counter
    EXPECT_EQ(candies(), 2);
    EXPECT_FALSE(shown(KitchenScreenHarness::candy));
    economy->SUBTRACT_TOTAL_CANDIES_OF_GAME(2);
    candyButton->onPointerClick();
    stepSeconds(0.5);
    EXPECT_TRUE(shown(KitchenScreenHarness::candy));
}

// The stock and the label drop as soon as the button is tapped. An empty stock leads to a log
// line.
TEST_F(TreatButtons, ACupcakeGoesToAWaitingCustomerWithoutTheButtonsLabel) {
    economy->SET_GET_TOTAL_CUPCAKE_OF_GAME(1);
    startWithCustomer(11);
    EXPECT_EQ(cupCakes->numberText->text, "1");
    cupCakes->onPointerClick();
    EXPECT_EQ(cupcakesHeld(), 0);
    EXPECT_EQ(cupCakes->numberText->text, "0");
    // Customers are numbered from zero, so 0 is a real choice. The number 10 stands for no
    // customer found, as the boost test below shows.
    EXPECT_EQ(cupCakes->waitingCustomerNumber, 0);
    ASSERT_EQ(flights->childCount(), 1);
    // The copy starts with label and sparkle, and a step later only the sparkle is left.
    step();
    GameObject* flying = flights->child(0);
    EXPECT_EQ(flying->childCount(), 1) << "its first child, the label, is removed";
    EXPECT_EQ(flying->getComponent<CupCakes>(), nullptr);

    // Clears earlier messages so that the comparison sees only what the second tap logs.
    platform().logs.clear();
    cupCakes->onPointerClick();
    EXPECT_EQ(cupcakesHeld(), 0);
    EXPECT_EQ(platform().logs, std::vector<std::string>{"Out Of Cupcakes"});
}

TEST_F(TreatButtons, NoCupcakeIsSpentWhileTheNoAngryBoostRuns) {
    economy->SET_GET_TOTAL_CUPCAKE_OF_GAME(4);
    startWithCustomer(11);
    // Set after the job has started, so that the tap is what meets the flag. No customer is chosen
    // while it is on, and all four cupcakes stay.
    prefs().setInt(GameConstants::noAngryCustomer, 1);
    cupCakes->onPointerClick();
    EXPECT_EQ(cupCakes->waitingCustomerNumber, 10);
    EXPECT_EQ(cupcakesHeld(), 4);
    EXPECT_EQ(flights->childCount(), 0);
}

} // namespace
} // namespace qf::test
