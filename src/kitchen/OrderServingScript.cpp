#include "kitchen/OrderServingScript.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace qf {

QF_REGISTER_COMPONENT(OrderServingScript);

OrderServingScript::OrderServingScript() = default;
OrderServingScript::~OrderServingScript() = default;

void OrderServingScript::onPointerClick() {}
void OrderServingScript::DoActiveItems() {}
void OrderServingScript::onItemTap() {}
void OrderServingScript::resetProductID() { idOfProduct.clear(); }
void OrderServingScript::onServingAction() {}
void OrderServingScript::autoServePowerUpisActive() { isAutoServeOn = true; }
void OrderServingScript::findId() {}
void OrderServingScript::serveOrder() {}
void OrderServingScript::increaseDoubleTapCounter() {}
Routine OrderServingScript::startDoubleTapCoroutine() { return {}; }
void OrderServingScript::stopDoubleTapCoroutine() {}
void OrderServingScript::visitFields(FieldVisitor&) {}

} // namespace qf
