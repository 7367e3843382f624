#include "kitchen/ReadyToServeItems.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "kitchen/Maker.h"

namespace qf {

QF_REGISTER_COMPONENT(ReadyToServeItems);

ReadyToServeItems::ReadyToServeItems() = default;
ReadyToServeItems::~ReadyToServeItems() = default;

void ReadyToServeItems::autoServePowerUpisActive() {
    isClickable = false;
    isAutoServeOn = true;
}

void ReadyToServeItems::upgradeItem() {}

void ReadyToServeItems::serveOrderAuto() {
    if (isAutoServeOn && !isInFlight()) serveOrder();
}

void ReadyToServeItems::visitFields(FieldVisitor& v) {
    OrderServingScript::visitFields(v);
    v.field("maker", maker);
    v.field("upgradeImages", upgradeImages);
    v.field("upgradeTableImages", upgradeTableImages);
    v.field("servingImage", servingImage);
    v.field("unlockNumber", unlockNumber);
}

} // namespace qf
