// Items between two places: on their way to a customer, into a holder or to the bin, and a
// main item sitting on its plate.
#include "kitchen/fixture/KitchenFixture.h"

#include "engine/Input.h"
#include "kitchen/ReadyToServeItemHolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace qf::test {
namespace {

// Checks that an item between two places belongs to neither: a dish flying to a customer is not
// offered again, a glass flying into a holder takes no tap, and a plate on its way to the bin
// takes no add-on. The tests run on the KitchenFixture and move time forward in steps that stop
// inside a flight, act there, and then let it finish. Most of them share twoWaitingFor, which
// leaves two customers wanting the same dish, so that a second booking of one item would show on
// the second customer.
class InFlight : public ::testing::Test, public KitchenFixture {
protected:
    void twoWaitingFor(const std::string& dish) {
        buildKitchen();
        // The long customerTime keeps both customers patient through the test, so an order changes
        // only because something was served.
        setJob({.orders = {{dish}, {dish}}, .customerTime = 300});
        startJob();
        ASSERT_TRUE(stepUntil([&] { return waiting().size() >= 2; }, 30.0));
        first = customers->customerOnTableList[0].get();
        second = customers->customerOnTableList[1].get();
    }
    Customer* first = nullptr;
    Customer* second = nullptr;
};

// What offers a serving item to the customers again while it flies to the first one.
struct Offer {
    const char* name;
    bool juice; // a machine's glass (its serveOrder works its dish id out again) or a plate
    // Called once the item is on its way; `before` runs just before the serving tap.
    std::function<void(InFlight&, OrderServingScript*)> before;
    std::function<void(InFlight&, OrderServingScript*)> during;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const Offer& o, std::ostream* os) { *os << o.name; }

const auto nothing = [](InFlight&, OrderServingScript*) {};

// The juice flag decides which item the test passes in, and the casts inside the callbacks rely on
// it: an entry with false gets the plate, one with true gets a glass.
const Offer offers[] = {
    {"PlateServedAgain", false, nothing, [](InFlight& t, OrderServingScript* s) { t.table->clickedOnItemForServing(s->gameObject()); }},
    {"PlateSweptAtAnArrival", false, [](InFlight&, OrderServingScript* s) { s->autoServePowerUpisActive(); },
     [](InFlight& t, OrderServingScript*) { t.table->serveReadyItems(); }},
    {"PlateAutoServeWaitEndsInFlight", false,
     [](InFlight& t, OrderServingScript* s) {
         // The wait started 0.2 s before the tap; it ends 0.3 s into the 0.4 s flight.
         auto* p = static_cast<Plate*>(s);
         p->autoServePowerUpisActive();
         p->serveAutoITem();
         // The wait lasts 0.5 s in all: 0.2 s pass here and the other 0.3 s in the callback below,
         // which leaves 0.1 s of the flight.
         t.stepSeconds(0.2);
     },
     [](InFlight& t, OrderServingScript*) { t.stepSeconds(0.3); }},
    {"GlassServedAgain", true, nothing, [](InFlight&, OrderServingScript* s) { s->serveOrder(); }},
    {"GlassAutoServed", true, [](InFlight&, OrderServingScript* s) { s->isAutoServeOn = true; },
     [](InFlight&, OrderServingScript* s) { static_cast<ReadyToServeItems*>(s)->serveOrderAuto(); }},
};

// Joins the two-customer setup with the Offer parameter, so the body below runs once per entry.
class ServedItemOffered : public InFlight, public ::testing::WithParamInterface<Offer> {};

TEST_P(ServedItemOffered, OnItsWayItIsOfferedToNobodyElse) {
    const Offer& o = GetParam();
    twoWaitingFor(o.juice ? "T1_D1" : "T1_A1");
    OrderServingScript* item = nullptr;
    if (o.juice) {
        item = makeJuice(8);
    } else {
        fillPlate(plate);
        item = plate;
    }
    o.before(*this, item);
    item->serveOrder();
    ASSERT_TRUE(item->isSentToCustomer);
    // The first customer's order is marked served at the tap, before the dish arrives. From then
    // on the second customer is the only one still wanting this dish, and a repeated offer could
    // match only there.
    ASSERT_EQ(first->orderID, (std::vector<std::string>{"Order Served"}));
    o.during(*this, item);
    EXPECT_EQ(second->orderID, (std::vector<std::string>{o.juice ? "T1_D1" : "T1_A1"})) << "one dish, two bookings";
    EXPECT_EQ(item->doubleTap, 0) << "an offer in flight is no unmatched tap";
    // One second is longer than the 0.4 s flight, so the dish has arrived and the counts are
    // final.
    stepSeconds(1.0);
    EXPECT_TRUE(table->sideTargetReports.empty()) << "nothing went to the bin";
    EXPECT_EQ(first->dishesServed, 1);
    EXPECT_EQ(second->dishesServed, 0);
}

// The entry names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Offers, ServedItemOffered, ::testing::ValuesIn(offers),
                         [](const auto& info) { return std::string(info.param.name); });

class HolderFlight : public InFlight {
protected:
    void SetUp() override {
        twoWaitingFor("T1_D1");
        GameObject* counter = customers->gameObject()->parent();
        GameObject* h = make("Juice Holder", counter);
        h->transform().setPosition({500.0f, -100.0f});
        holder = h->addComponent<ReadyToServeItemHolder>();
        holder->isFree = true;
        holder->reachingTime = 0.25f;
        // The two leg points lie at x 300 and 500 and the glass starts at x 0, so it flies in a
        // straight line to the right.
        for (float x : {300.0f, 500.0f}) {
            GameObject* point = make("Leg", counter);
            point->transform().setPosition({x, -100.0f});
            holder->positionOfItem.push_back(point);
        }
        glass = makeJuice(8);
        glass->transform().setPosition({0.0f, -100.0f});
        holder->placeItemOnPosition(glass->gameObject());
        // With a reachingTime of 0.25 s the glass is still on its first leg after 0.1 s. Another
        // 0.5 s in a test is enough to land it.
        stepSeconds(0.1);
    }
    ReadyToServeItemHolder* holder = nullptr;
    FixtureJuice* glass = nullptr;
};

// The same tap is made twice. In flight it must leave the first customer's order untouched; after
// the landing it sends the glass off, which shows that the flight alone held it back.
TEST_F(HolderFlight, AGlassFlyingInTakesNoTapUntilItLands) {
    engine().input().tapObject(glass->gameObject());
    step();
    EXPECT_FALSE(glass->isSentToCustomer) << "in flight it is in neither place";
    EXPECT_EQ(first->orderID, (std::vector<std::string>{"T1_D1"}));
    stepSeconds(0.5);
    ASSERT_EQ(holder->itemInHolder.get(), glass->gameObject());
    engine().input().tapObject(glass->gameObject());
    step();
    EXPECT_TRUE(glass->isSentToCustomer) << "landed, it serves";
}

// The release happens mid-flight, so the landing must notice that the holder has let go. It may
// not fill itemInHolder or take the glass as a child, yet it still has to give back the taps.
TEST_F(HolderFlight, AHolderFreedDuringTheFlightDoesNotTakeTheGlassBack) {
    holder->releaseItem();
    stepSeconds(0.5);
    EXPECT_FALSE(holder->itemInHolder);
    EXPECT_TRUE(holder->isFree);
    EXPECT_NE(glass->gameObject()->parent(), holder->gameObject());
    EXPECT_TRUE(glass->gameObject()->handlesTaps()) << "the landing gives the glass its taps back";
}

TEST_F(InFlight, APlateOnItsWayToTheBinTakesNoAddOn) {
    buildKitchen();
    fillPlate(plate);
    // The plate accepts the add-on before it is thrown away, so the refusal that follows comes
    // from the trip to the bin.
    ASSERT_TRUE(plate->canAdOn2Added());
    table->trashItem(plate->gameObject());
    EXPECT_FALSE(plate->canAdOn2Added());
    EXPECT_FALSE(plate->canAdOn1Added() || plate->canAdOn3Added() || plate->canAdOn4Added());
    stepSeconds(0.5);
    EXPECT_FALSE(plate->isGoingToBin);
    EXPECT_FALSE(plate->isMainItemPlaced) << "emptied in the bin";
    fillPlate(plate);
    EXPECT_TRUE(plate->canAdOn2Added()) << "back on the counter it takes add-ons again";
}

// The tap lands on an image two levels below the plate: the look is a child of the item, and the
// item sits on the plate. The second plate stays empty to show that the tap does not send the item
// on to another free plate.
TEST_F(InFlight, ATapOnAPlatedItemsCookedLookReachesThePlate) {
    twoWaitingFor("T1_A1");
    FixturePlate* other = addPlate("Other Plate", {600.0f, -300.0f});
    GameObject* item = makeMainItem();
    item->addComponent<Image>();
    GameObject* look = make("Cooked Look", item);
    look->addComponent<Image>();
    plate->placeMainItemInPlate(item);
    engine().input().tapObject(look);
    step();
    EXPECT_EQ(plate->serveOrderCalls, 1) << "the tap serves the plate";
    EXPECT_FALSE(other->isMainItemPlaced) << "the item stays on its plate";
    EXPECT_EQ(first->orderID, (std::vector<std::string>{"Order Served"}));
}

} // namespace
} // namespace qf::test
