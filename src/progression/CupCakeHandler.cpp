#include "progression/CupCakeHandler.h"

#include "engine/ComponentRegistry.h"

namespace qf {

QF_REGISTER_COMPONENT(CupCakeHandler);

CupCakeHandler::CupCakeHandler() = default;
CupCakeHandler::~CupCakeHandler() = default;

void CupCakeHandler::makeAppearCupCakes() {}

void CupCakeHandler::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("priceOfUpgradeMaker", priceOfUpgradeMaker);
    v.field("priceOfInstantDelivery", priceOfInstantDelivery);
}

} // namespace qf
