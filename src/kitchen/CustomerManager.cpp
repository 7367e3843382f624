#include "kitchen/CustomerManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

#include "kitchen/Customer.h"
#include "kitchen/CustomerStayPosition.h"
#include "kitchen/Table.h"

namespace qf {

QF_REGISTER_COMPONENT(CustomerManager);

CustomerManager::CustomerManager() = default;
CustomerManager::~CustomerManager() = default;

void CustomerManager::sendCustomerWithOrder(const std::vector<std::string>&, int) {}
void CustomerManager::clickedOnItem(GameObject*) {}
void CustomerManager::serveItem(Customer*, int, OrderServingScript*) {}
void CustomerManager::setTotalTimeOfCustomer(int) {}
bool CustomerManager::isAnyCustomerWaiting() { return false; }
int CustomerManager::whichCustomerIsWaiting() { return 10; }
void CustomerManager::giveCupCakeToCustomer(GameObject*, int) {}
void CustomerManager::giveCandyToCustomers(GameObject*) {}
void CustomerManager::activeHappyCustomerPowerUp() {}
void CustomerManager::giveFullTimeToAllCustomer() {}
void CustomerManager::autoServePowerUpisActive() {}
void CustomerManager::resetCustomer() {}
void CustomerManager::stopGame() {}
void CustomerManager::resumeGame() {}
void CustomerManager::removecustomerFromList(Customer*) {}
void CustomerManager::handleAchievments(OrderServingScript*) {}
void CustomerManager::sendIDForTutorial(const std::string&) {}
void CustomerManager::serveReadyItems() {}
void CustomerManager::sendNextCustomer() {}
void CustomerManager::customerIsAngry(int) {}
void CustomerManager::getAndSetTargetesThing(int, int, bool) {}
void CustomerManager::servePlate(Customer*, int, OrderServingScript*) {}
bool CustomerManager::hasFreeCustomer() const { return false; }
void CustomerManager::visitFields(FieldVisitor&) {}
Routine CustomerManager::candyEffectTimer() { return {}; }
void CustomerManager::flyToCustomer(Customer*, int, OrderServingScript*, bool) {}

} // namespace qf
