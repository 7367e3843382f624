/*
 * Lets a machine-made item serve itself under auto-serve and leave its holder afterwards.
 * autoServePowerUpisActive only sets flags; the serving happens when a holder calls
 * serveOrderAuto, which does nothing for an item already in flight.
 */
#include "kitchen/ReadyToServeItems.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "kitchen/Maker.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/RoutingTables.h"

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

// holderOf can return a holder that the item merely names, so holds is checked before the release;
// otherwise another item's holder could be freed.
ReadyToServeItemHolder* ReadyToServeItems::freeHolderAfterServe(Table* table) {
    ReadyToServeItemHolder* holder = RoutingTables::holderOf(gameObject(), table);
    if (holder && holder->holds(gameObject())) holder->releaseItem();
    else holder = nullptr;
    return holder;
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
