#include "kitchen/Customer.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/CustomerStayPosition.h"

namespace qf {

QF_REGISTER_COMPONENT(Customer);

Customer::Customer() = default;
Customer::~Customer() = default;

void Customer::loadOrders() {}
void Customer::gotFood(int) {}
void Customer::resetThing() {}
void Customer::sendCustomerWithOrder(const std::vector<std::string>&, int) {}
void Customer::collectReward() {}
void Customer::quitCustomer() {}
void Customer::resetCustomer() {}
void Customer::refreshCustomer() {}
void Customer::candiesEffect() {}
void Customer::giveCupCakeToCustomer(GameObject*) {}
void Customer::showComboText(int, int) {}
void Customer::startTimerCountingOfCustomer() {}
void Customer::sendNextCustomer() {}
void Customer::happySound() {}
void Customer::angrySound() {}
void Customer::waitSound() {}
void Customer::setTimeOfCustomer(int time) { totalTime = time; }
void Customer::removeIdFromList(const std::string&) {}
void Customer::getDishesAndSet() { ++dishesServed; }
void Customer::stopTimer() {}
void Customer::stopGame() {}
void Customer::resumeGame() {}
void Customer::autoServePowerUpisActive() { isAutoServeOn = true; }
Routine Customer::startTimerOfCustomer() { return {}; }
void Customer::visitFields(FieldVisitor&) {}
void Customer::setMirrored(bool) {}
void Customer::showTaskIconForTask() {}

} // namespace qf
