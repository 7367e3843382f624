// The customer figures and counter places of a play scene: sending, the serving match, treats, boosts.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace qf {

class Customer;
class CustomerStayPosition;
class GameObject;
class OrderServingScript;
class Table;

class CustomerManager : public Component {
    QF_COMPONENT(CustomerManager)
public:
    CustomerManager();
    ~CustomerManager() override;

    Ref<Table> table;
    RoutineHandle positionCoroutine;
    Ref<GameObject> candyParticles;
    std::vector<Ref<CustomerStayPosition>> customerStayPosition;
    std::vector<Ref<Customer>> customer;
    // Scratch lists of a send.
    std::vector<Ref<Customer>> chooseCustomer;
    std::vector<Ref<CustomerStayPosition>> chooseCustomerPosition;
    // Customers at the counter in the order they were sent; a payer leaves it.
    std::vector<Ref<Customer>> customerOnTableList;
    int comboCounter = 0;
    bool isCandyEffectRemaining = false;
    bool isGameStoped = false;

    void sendCustomerWithOrder(const std::vector<std::string>& order, int task);
    // The serving match for a tapped serving item's object.
    void clickedOnItem(GameObject* item);
    void serveItem(Customer* customer, int orderNumber, OrderServingScript* item);
    void setTotalTimeOfCustomer(int time);
    bool isAnyCustomerWaiting();
    // List position of the customer to give a cupcake to, or 10 for none.
    int whichCustomerIsWaiting();
    void giveCupCakeToCustomer(GameObject* cupCake, int waitingCustomerNumber);
    void giveCandyToCustomers(GameObject* candy);
    void activeHappyCustomerPowerUp();
    void giveFullTimeToAllCustomer();
    void autoServePowerUpisActive();
    void resetCustomer();
    void stopGame();
    void resumeGame();
    void removecustomerFromList(Customer* customer);
    void handleAchievments(OrderServingScript* item);

    // Forwarders to the level driver.
    void sendIDForTutorial(const std::string& id);
    void serveReadyItems();
    void sendNextCustomer();
    void customerIsAngry(int sideTargetNumber);
    void getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery);
    // As serveItem, without the item's onServingAction; destroys the item after booking.
    void servePlate(Customer* customer, int orderNumber, OrderServingScript* item);

    // True when some figure is free to be sent.
    bool hasFreeCustomer() const;

    void visitFields(FieldVisitor& v) override;

private:
    // Holds the candy effect for 30 s, then lets patience run again.
    Routine candyEffectTimer();
    void flyToCustomer(Customer* customer, int orderNumber, OrderServingScript* item, bool keepItem);

    RoutineHandle candyRoutine_;
};

} // namespace qf
