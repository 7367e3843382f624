/*
 * Stands between the treat buttons and the table. Refreshes go out to the buttons through virtual
 * calls, so each treat runs its own version, while questions and gifts go to the table. Empty
 * button entries are skipped, and without a table the forwarding calls do nothing.
 */
#include "progression/CoolCandiesManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "kitchen/Table.h"
#include "progression/CoolCandies.h"

namespace qf {

QF_REGISTER_COMPONENT(CoolCandiesManager);

CoolCandiesManager::CoolCandiesManager() = default;
CoolCandiesManager::~CoolCandiesManager() = default;

void CoolCandiesManager::upgradeCandies() {
    for (auto& button : coolCandies)
        if (button) button->loadCandies();
}

void CoolCandiesManager::updateCandies() {
    for (auto& button : coolCandies)
        if (button) button->updateCandies();
}

int CoolCandiesManager::whichCustomerIsWaiting() { return table ? table->whichCustomerIsWaiting() : 10; }

void CoolCandiesManager::giveCandyToCustomers(GameObject* candy) {
    if (table) table->giveCandyToCustomers(candy);
}

void CoolCandiesManager::buyCandies() {
    if (table) table->buyCandies();
}

// Without a table the answer is false, so a caller sees nobody to give a treat to.
bool CoolCandiesManager::isAnyCustomerWaiting() { return table && table->isAnyCustomerWaiting(); }

void CoolCandiesManager::giveCupCakeToCustomer(GameObject* cupCake, int waitingCustomerNumber) {
    if (table) table->giveCupCakeToCustomer(cupCake, waitingCustomerNumber);
}

void CoolCandiesManager::visitFields(FieldVisitor& v) {
    v.field("table", table);
    v.field("coolCandies", coolCandies);
}

} // namespace qf
