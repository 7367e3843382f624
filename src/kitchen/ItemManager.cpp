/*
 * Passes requests from tapped items to the table or its plate manager, and fans upgrades and the
 * instant-cooking boost out to the listed items. It keeps no state beyond those references, and a
 * request whose target is missing is dropped.
 */
#include "kitchen/ItemManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "kitchen/Item.h"
#include "kitchen/PlateManager.h"
#include "kitchen/RoutingTables.h"
#include "kitchen/Table.h"

namespace qf {

QF_REGISTER_COMPONENT(ItemManager);

ItemManager::ItemManager() = default;
ItemManager::~ItemManager() = default;

void ItemManager::upgradeItems() {
    for (auto& i : items)
        if (i) i->upgradeItems();
}

void ItemManager::assignMeatToStove(GameObject* item) {
    if (table) table->assignMeatToStove(item);
}

void ItemManager::placeMeatInPlate(GameObject* item) {
    if (table) table->placeMeatInPLate(item);
}

void ItemManager::itemIsInBin(int sideTargetNumber) {
    if (table) table->setSideTargetStatus(sideTargetNumber);
}

void ItemManager::instantCookPowerUp() {
    for (auto& i : items)
        if (i) i->activeInstantCooking();
}

void ItemManager::activeInstantCooking() {
    for (auto& i : items)
        if (i) i->activeInstantCooking();
}

// Unlike the other item requests, this one passes through the table to its plate manager, so both
// references must be set.
void ItemManager::placeItemInPlate(GameObject* item) {
    if (table && table->plateManager) table->plateManager->adAdOn(item);
}

void ItemManager::trashItem(GameObject* item) {
    if (table) table->trashItem(item);
}

void ItemManager::visitFields(FieldVisitor& v) {
    v.field("table", table);
    v.field("items", items);
}

} // namespace qf
