// A place at the counter: who holds it and how long a figure walks to it and away from it.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace qf {

class Customer;
class CustomerManager;

class CustomerStayPosition : public Component {
    QF_COMPONENT(CustomerStayPosition)
public:
    CustomerStayPosition();
    ~CustomerStayPosition() override;

    Ref<CustomerManager> customerManager;
    Ref<Customer> customerHoldingSpace;
    bool isOccupied = false;
    float timeToReachPosition = 1.0f;
    float timeToOutPosition = 1.0f;

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
