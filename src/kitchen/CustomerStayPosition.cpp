/*
 * Holds no behaviour: a counter place is plain state that CustomerManager fills on a send, so this
 * code only registers the component and lists its fields for a visitor.
 */
#include "kitchen/CustomerStayPosition.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"

namespace qf {

QF_REGISTER_COMPONENT(CustomerStayPosition);

CustomerStayPosition::CustomerStayPosition() = default;
CustomerStayPosition::~CustomerStayPosition() = default;

void CustomerStayPosition::visitFields(FieldVisitor& v) {
    v.field("customerManager", customerManager);
    v.field("customerHoldingSpace", customerHoldingSpace);
    v.field("isOccupied", isOccupied);
    v.field("timeToReachPosition", timeToReachPosition);
    v.field("timeToOutPosition", timeToOutPosition);
}

} // namespace qf
