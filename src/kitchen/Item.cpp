/*
 * Supplies empty upgrade, instant-cooking and price hooks for subclasses to override, and exposes
 * the item's upgrade fields after those of TappingItems.
 */
#include "kitchen/Item.h"

#include "engine/ComponentRegistry.h"

namespace qf {

QF_REGISTER_COMPONENT(Item);

Item::Item() = default;
Item::~Item() = default;

void Item::upgradeItems() {}
void Item::activeInstantCooking() {}
void Item::setPrice() {}

void Item::visitFields(FieldVisitor& v) {
    TappingItems::visitFields(v);
    v.field("upgradeNumber", upgradeNumber);
    v.field("itemInPlateImage", itemInPlateImage);
    v.field("itemUpgradeInPlate", itemUpgradeInPlate);
    v.field("itemUpgradeRaw", itemUpgradeRaw);
}

} // namespace qf
