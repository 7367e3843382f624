/*
 * Runs the counter of a play scene. A send pairs a free figure with a free place and appends the
 * figure to customerOnTableList, where it stays until removecustomerFromList or resetCustomer
 * takes it out. A tapped dish is matched against that list and its order entry is marked at once,
 * but price, dish count and combo are booked only when the flight lands. Treats work on the same
 * list, while boosts and pause go over the figures in customer. Questions about the whole level
 * are passed on to table.
 */
#include "kitchen/CustomerManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Trail.h"
#include "engine/Tween.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerStayPosition.h"
#include "kitchen/OrderServingScript.h"
#include "kitchen/Table.h"
#include "progression/AchievmentAndMissionHandler.h"
#include "shell/SoundManager.h"
#include "state/GameConstants.h"

#include <algorithm>

namespace qf {

QF_REGISTER_COMPONENT(CustomerManager);

namespace {

// Written over a matched entry of orderID, so the same entry cannot be matched by a second dish.
constexpr const char* orderServed = "Order Served";
// Means no position in customerOnTableList. It works as such only while at most ten customers are
// listed; with eleven, 10 would be a real position.
constexpr int noCustomer = 10;

SoundManager* sound() { return SoundManager::_instance; }

Trail* trailOf(OrderServingScript* item) {
    return item ? item->gameObject()->getComponentInChildren<Trail>(true) : nullptr;
}

} // namespace

CustomerManager::CustomerManager() = default;
CustomerManager::~CustomerManager() = default;

// ---- Sending

bool CustomerManager::hasFreeCustomer() const {
    // Uses the same two conditions as sendCustomerWithOrder, so a send made right after a true
    // result finds both a figure and a place.
    const bool figure = std::any_of(customer.begin(), customer.end(), [](const Ref<Customer>& c) { return c && !c->isSent; });
    const bool place = std::any_of(customerStayPosition.begin(), customerStayPosition.end(),
                                   [](const Ref<CustomerStayPosition>& p) { return p && !p->isOccupied; });
    return figure && place;
}

// The two scratch lists are members, so each way out has to leave them empty; a leftover entry
// could let a later send pick a figure or place that is already taken.
void CustomerManager::sendCustomerWithOrder(const std::vector<std::string>& order, int task) {
    for (auto& c : customer)
        if (c && !c->isSent) chooseCustomer.push_back(c);
    if (chooseCustomer.empty()) {
        // The same order goes to the next send attempt.
        if (table) table->customerCounter -= 1;
        return;
    }
    for (auto& p : customerStayPosition)
        if (p && !p->isOccupied) chooseCustomerPosition.push_back(p);
    if (chooseCustomerPosition.empty()) {
        // No place at the counter: undone like a send without a free figure.
        chooseCustomer.clear();
        if (table) table->customerCounter -= 1;
        return;
    }
    Random& random = engine().random();
    Ref<Customer> figure = chooseCustomer[random.range(0, static_cast<int>(chooseCustomer.size()))];
    // figure is a copy of the Ref, so clearing the list below does not lose it. The mark keeps the
    // next send from choosing it again.
    figure->isSent = true;
    chooseCustomer.clear();
    Ref<CustomerStayPosition> place =
        chooseCustomerPosition[random.range(0, static_cast<int>(chooseCustomerPosition.size()))];
    place->isOccupied = true;
    place->customerHoldingSpace = figure;
    customerOnTableList.push_back(figure);
    figure->customerStayPosition = place;
    chooseCustomerPosition.clear();
    // Comes last, so that the figure already has its place and is on the list when its own send
    // begins.
    figure->sendCustomerWithOrder(order, task);
}

// ---- The serving match

void CustomerManager::clickedOnItem(GameObject* object) {
    auto* item = object ? object->getComponent<OrderServingScript>() : nullptr;
    // Already on its way (auto-serve's wait, the sweep at an arrival, a second serveOrder): it is
    // booked once, and no miss may throw it away.
    if (!item || item->isInFlight()) return;
    // Matching may shrink the list (a payment), so walk a copy.
    const std::vector<Ref<Customer>> atCounter = customerOnTableList;
    // The list is in sending order, so when two waiting customers want the same dish, the one sent
    // first gets it.
    for (const auto& c : atCounter) {
        if (!c || !c->isWaiting) continue;
        for (size_t i = 0; i < c->orderID.size(); ++i) {
            if (c->orderID[i] != item->idOfProduct) continue;
            if (sound()) sound()->itemThrowSound(1.0f);
            item->isSentToCustomer = true;
            // Marked at take-off, not at landing: a second equal dish tapped during the flight
            // passes this entry and looks for the next open one.
            c->orderID[i] = orderServed;
            item->resetProductID();
            serveItem(c.get(), static_cast<int>(i), item);
            // One item fills one entry, so an order naming the same dish twice needs two items.
            return;
        }
    }
    // Reached only when no waiting customer has an open entry for this product.
    item->increaseDoubleTapCounter();
}

// The flight does not destroy the item here; what becomes of it is left to its onServingAction.
void CustomerManager::serveItem(Customer* c, int orderNumber, OrderServingScript* item) {
    flyToCustomer(c, orderNumber, item, true);
}

void CustomerManager::servePlate(Customer* c, int orderNumber, OrderServingScript* item) {
    flyToCustomer(c, orderNumber, item, false);
}

// Does not touch orderID: clickedOnItem marks the entry before the flight starts. The item shrinks
// in 0.2 s and moves for 0.4 s; the booking happens in the completion callback.
void CustomerManager::flyToCustomer(Customer* c, int orderNumber, OrderServingScript* item, bool keepItem) {
    if (!c || !item) return;
    TweenManager& tweens = engine().tweens();
    tweens.scale(item->transform(), 0.3f, 0.2f);
    if (Trail* trail = trailOf(item)) trail->emitting = true;
    // The customer's own position is the fallback when the order number has no slot.
    Vec2 to = c->transform().position();
    if (orderNumber >= 0 && orderNumber < static_cast<int>(c->orders.size()) && c->orders[orderNumber])
        to = c->orders[orderNumber]->transform().position();

    Ref<CustomerManager> self = this;
    Ref<Customer> target = c;
    Ref<OrderServingScript> served = item;
    // Taken at take-off. If the figure leaves and is sent out again before landing, the numbers
    // differ and the dish is not booked on the new visit.
    const int visit = c->visitNumber();
    tweens.move(item->transform(), to, 0.4f).onComplete([self, target, served, orderNumber, visit, keepItem] {
        if (!self || !served) return;
        CustomerManager& m = *self;
        // The customer may have run out of patience or been sent away during the flight; a
        // visit is booked and paid once, so the late dish is not booked.
        const bool booked = target && target->visitNumber() == visit && !target->hasPaidThisVisit() && target->isWaiting;
        if (sound()) sound()->orderServeSound(1.0f);
        if (booked) {
            if (orderNumber >= 0 && orderNumber < static_cast<int>(target->orders.size()) && target->orders[orderNumber])
                for (const auto& child : target->orders[orderNumber]->children()) child->setActive(false);
            if (sound()) sound()->itemRecieveSound(1.0f);
            // Reward and dish count are raised before gotFood, so that whatever it reads already
            // includes this dish.
            target->rewardOfItems += served->PRICE_OF_SERVING_ITEM();
            target->dishesServed += 1;
            target->gotFood(orderNumber);
            if (m.table) m.comboCounter = m.table->adComboCoins(served->PRICE_OF_SERVING_ITEM());
        }
        if (Trail* trail = trailOf(served.get())) trail->emitting = false;
        served->isServed = true;
        // The item is tested again after this call because onServingAction may remove it;
        // handleAchievments accepts null for the same reason.
        if (keepItem) served->onServingAction();
        // Landed: a ready item that its restaurant keeps for reuse can be tapped again.
        if (served) served->isSentToCustomer = false;
        if (booked) m.handleAchievments(served.get());
        // The plate must outlive handleAchievments, which still reads isDrink.
        if (!keepItem) m.engine().destroy(served->gameObject());
        // Without a booking, comboCounter still holds the value of an earlier dish, hence the test
        // of booked.
        if (booked && target && m.comboCounter >= 1 && m.comboCounter <= 5) target->showComboText(m.comboCounter, orderNumber);
    });
}

void CustomerManager::handleAchievments(OrderServingScript* item) {
    if (item && item->isDrink && AchievmentAndMissionHandler::instance)
        AchievmentAndMissionHandler::instance->HOT_SUMMER_COLD_WINTER(1);
}

// ---- Patience base and treats

void CustomerManager::setTotalTimeOfCustomer(int time) {
    for (auto& c : customer)
        if (c) c->totalTime = time;
}

// Looks at no remaining time, so it can be true while whichCustomerIsWaiting gives 10, namely when
// all candidates have more time left than targetLCustomerTime.
bool CustomerManager::isAnyCustomerWaiting() {
    if (engine().prefs().getInt(GameConstants::noAngryCustomer, 0) != 0 || isCandyEffectRemaining) return false;
    return std::any_of(customerOnTableList.begin(), customerOnTableList.end(),
                       [](const Ref<Customer>& c) { return c && c->isWaiting && !c->noAngryMode; });
}

int CustomerManager::whichCustomerIsWaiting() {
    if (engine().prefs().getInt(GameConstants::noAngryCustomer, 0) != 0 || isCandyEffectRemaining) return noCustomer;
    if (customerOnTableList.empty()) return noCustomer;
    // The level's customer time is the upper limit for a candidate. With a limit of 30 and times
    // 20, 12 and 12, the choice moves from 0 to 1 to 2: on a tie the later customer wins.
    float least = table ? static_cast<float>(table->targetLCustomerTime) : 0.0f;
    int chosen = noCustomer;
    for (size_t i = 0; i < customerOnTableList.size(); ++i) {
        const Ref<Customer>& c = customerOnTableList[i];
        if (!c || !c->isWaiting || c->noAngryMode) continue;
        if (c->timeOfCustomer <= least) {
            least = c->timeOfCustomer;
            chosen = static_cast<int>(i);
        }
    }
    return chosen;
}

void CustomerManager::giveCupCakeToCustomer(GameObject* cupCake, int waitingCustomerNumber) {
    if (sound()) sound()->sparckleSound(1.0f);
    // Positions shift when a customer leaves the list, so the number should be fresh from
    // whichCustomerIsWaiting. Its 10 for none normally ends here, after the sound.
    if (waitingCustomerNumber < 0 || waitingCustomerNumber >= static_cast<int>(customerOnTableList.size())) return;
    if (Customer* c = customerOnTableList[waitingCustomerNumber].get()) c->giveCupCakeToCustomer(cupCake);
}

void CustomerManager::giveCandyToCustomers(GameObject* candy) {
    if (sound()) sound()->sparckleSound(1.0f);
    // Only the target of the flight: the first occupied place, else the second place. The effect
    // itself reaches all waiting customers on the list.
    CustomerStayPosition* place = nullptr;
    for (auto& p : customerStayPosition)
        if (p && p->isOccupied) {
            place = p.get();
            break;
        }
    if (!place && customerStayPosition.size() > 1) place = customerStayPosition[1].get();

    Ref<CustomerManager> self = this;
    Ref<GameObject> flying = candy;
    // Shared by the landing and the immediate case, so it copes with a missing candy. The Refs are
    // needed because manager or candy may be gone after the 1 s flight.
    auto arrive = [self, flying] {
        if (!self) return;
        CustomerManager& m = *self;
        if (flying) m.engine().destroy(flying.get());
        if (m.candyParticles) m.candyParticles->setActive(true);
        m.isCandyEffectRemaining = true;
        for (auto& c : m.customerOnTableList)
            if (c && c->isWaiting) c->candiesEffect();
        // A second candy counts its 30 s from its own arrival.
        if (m.candyRoutine_) m.stopCoroutine(m.candyRoutine_);
        m.candyRoutine_ = m.startCoroutine(m.candyEffectTimer());
    };
    // Without a place to fly to, the candy works where it is.
    if (!candy || !place) {
        arrive();
        return;
    }
    engine().tweens().move(candy->transform(), place->transform().position(), 1.0f).onComplete(arrive);
}

Routine CustomerManager::candyEffectTimer() {
    co_await WaitForSeconds{30.0};
    // Lowered before the timers restart, so that anything they start sees the effect as over.
    isCandyEffectRemaining = false;
    if (candyParticles) candyParticles->setActive(false);
    for (auto& c : customerOnTableList)
        if (c && c->isWaiting) c->startTimerCountingOfCustomer();
}

// ---- Boosts

void CustomerManager::activeHappyCustomerPowerUp() {
    // Set on figures not yet sent too. From here on both waiting queries skip a figure with this
    // mode.
    for (auto& c : customer)
        if (c) c->noAngryMode = true;
    for (auto& c : customer)
        if (c && c->isWaiting) c->refreshCustomer();
}

void CustomerManager::giveFullTimeToAllCustomer() {
    for (auto& c : customer)
        if (c && c->isWaiting) c->refreshCustomer();
}

void CustomerManager::autoServePowerUpisActive() {
    for (auto& c : customer)
        if (c) c->autoServePowerUpisActive();
}

// ---- Reset and pause

void CustomerManager::resetCustomer() {
    // Walks customer and not the list, so a figure that takes itself off the list during its reset
    // cannot disturb the loop.
    for (auto& c : customer)
        if (c) c->resetCustomer();
    customerOnTableList.clear();
}

void CustomerManager::stopGame() {
    isGameStoped = true;
    for (auto& c : customer)
        if (c && c->isWaiting) c->stopGame();
}

void CustomerManager::resumeGame() {
    isGameStoped = false;
    for (auto& c : customer)
        if (c && c->isWaiting) c->startTimerCountingOfCustomer();
}

// A customer not on the list is ignored. Erasing keeps the sending order but moves later customers
// down one position.
void CustomerManager::removecustomerFromList(Customer* c) {
    auto it = std::find_if(customerOnTableList.begin(), customerOnTableList.end(), [c](const Ref<Customer>& r) { return r.get() == c; });
    if (it != customerOnTableList.end()) customerOnTableList.erase(it);
}

// ---- Forwarders

void CustomerManager::sendIDForTutorial(const std::string& id) {
    // Like the other forwarders, this drops the call while table is empty.
    if (table) table->sendIDForTutorial(id);
}
void CustomerManager::serveReadyItems() {
    if (table) table->serveReadyItems();
}
void CustomerManager::sendNextCustomer() {
    if (table) table->sendNextCustomer();
}
void CustomerManager::customerIsAngry(int sideTargetNumber) {
    if (table) table->setSideTargetStatus(sideTargetNumber);
}
void CustomerManager::getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery) {
    if (table) table->getAndSetTargetesThing(rewardOfItems, dishesServed, isAngery);
}

// The scratch lists are left out, being empty between sends, and so are the routine handles.
void CustomerManager::visitFields(FieldVisitor& v) {
    v.field("table", table);
    v.field("candyParticles", candyParticles);
    v.field("customerStayPosition", customerStayPosition);
    v.field("customer", customer);
    v.field("customerOnTableList", customerOnTableList);
    v.field("comboCounter", comboCounter);
    v.field("isCandyEffectRemaining", isCandyEffectRemaining);
    v.field("isGameStoped", isGameStoped);
}

} // namespace qf
