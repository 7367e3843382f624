/*
 * Gives the treat buttons their shared fields and two refresh hooks that do nothing until a
 * subclass overrides them.
 */
#include "progression/CoolCandies.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "progression/CoolCandiesManager.h"

namespace qf {

QF_REGISTER_COMPONENT(CoolCandies);

CoolCandies::CoolCandies() = default;
CoolCandies::~CoolCandies() = default;

void CoolCandies::loadCandies() {}
void CoolCandies::updateCandies() {}

// Passes through TappingItems first, so the fields of the tappable tile are visited along with
// these.
void CoolCandies::visitFields(FieldVisitor& v) {
    TappingItems::visitFields(v);
    v.field("coolCandiesManager", coolCandiesManager);
    v.field("parent", parent);
    v.field("waitingCustomerNumber", waitingCustomerNumber);
    v.field("isCustomerWaiting", isCustomerWaiting);
    v.field("numberText", numberText);
    v.field("imageToSend", imageToSend);
}

} // namespace qf
