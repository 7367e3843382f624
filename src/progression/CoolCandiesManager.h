// The treat buttons' manager in the kitchen: refreshes the buttons and forwards treats to the table.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace qf {

class CoolCandies;
class GameObject;
class Table;

class CoolCandiesManager : public Component {
    QF_COMPONENT(CoolCandiesManager)
public:
    CoolCandiesManager();
    ~CoolCandiesManager() override;

    Ref<Table> table;
    std::vector<Ref<CoolCandies>> coolCandies;

    // Every button's loadCandies; at job start.
    void upgradeCandies();
    // Every button's updateCandies; after candies were bought.
    void updateCandies();
    int whichCustomerIsWaiting();
    void giveCandyToCustomers(GameObject* candy);
    void buyCandies();
    bool isAnyCustomerWaiting();
    void giveCupCakeToCustomer(GameObject* cupCake, int waitingCustomerNumber);

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
