/*
 * Sends each machine product to the first holder in list order that is made for its kind, free and
 * unlocked, and destroys the product when there is none. Upgrades and auto-serve calls are passed
 * to the holders in the list, and holderOf finds the one that an item sits in or flies to.
 */
#include "kitchen/ReadyToServeItemHolderManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/RoutingTables.h"

namespace qf {

QF_REGISTER_COMPONENT(ReadyToServeItemHolderManager);

ReadyToServeItemHolderManager::ReadyToServeItemHolderManager() = default;
ReadyToServeItemHolderManager::~ReadyToServeItemHolderManager() = default;

void ReadyToServeItemHolderManager::upgradeHolders() {
    for (auto& h : readyToServeHolder)
        if (h) h->upgradeHolders();
}

// The holder is marked taken inside placeItemOnPosition, so two products sent in a row get
// different holders.
void ReadyToServeItemHolderManager::sendReadyToServeItemOnPosition(GameObject* product) {
    if (!product) return;
    for (auto& ref : readyToServeHolder) {
        ReadyToServeItemHolder* holder = ref.get();
        if (!holder) continue;
        for (const HolderRow& row : RoutingTables::holderRows()) {
            if (!RoutingTables::isClass(holder, row.holderClass) || !RoutingTables::isClass(product, row.itemClass))
                continue;
            if (holder->isFree && !holder->isLocked) {
                holder->placeItemOnPosition(product);
                return;
            }
            // The kinds match but this holder is taken or locked, so its remaining rows are
            // skipped and the next holder is tried.
            break;
        }
    }
    // The machine is not told.
    RoutingTables::discard(product, nullptr);
}

void ReadyToServeItemHolderManager::autoServePowerUpisActive() {
    for (auto& h : readyToServeHolder)
        if (h) h->autoServePowerUpisActive();
}

void ReadyToServeItemHolderManager::serveItemsInHolder() {
    for (auto& h : readyToServeHolder)
        if (h) h->serveItemInHolders();
}

void ReadyToServeItemHolderManager::glassFilled() {}
void ReadyToServeItemHolderManager::lassiGlassFilled() {}

// A null item gives null, because holds refuses it.
ReadyToServeItemHolder* ReadyToServeItemHolderManager::holderOf(const GameObject* item) const {
    for (auto& h : readyToServeHolder)
        if (h && h->holds(item)) return h.get();
    return nullptr;
}

void ReadyToServeItemHolderManager::visitFields(FieldVisitor& v) { v.field("readyToServeHolder", readyToServeHolder); }

} // namespace qf
