/*
 * Sends each raw item to a stove by testing the stoves in list order against the routing rows, and
 * starts its cooking through the chosen stove's getItem. An item that finds no usable stove is
 * handed to the routing tables' discard together with the table. Boosts, upgrades, pauses and
 * freeing are passed to every stove present, and burn reports travel the other way, to the table.
 */
#include "kitchen/StoveManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "kitchen/CookingItem.h"
#include "kitchen/RoutingTables.h"
#include "kitchen/Stove.h"
#include "kitchen/Table.h"
#include "shell/SoundManager.h"

namespace qf {

QF_REGISTER_COMPONENT(StoveManager);

StoveManager::StoveManager() = default;
StoveManager::~StoveManager() = default;

void StoveManager::placeItemOnStove(GameObject* item) {
    if (!item) return;
    for (auto& ref : stoves) {
        Stove* stove = ref.get();
        if (!stove) continue;
        for (const StoveRow& row : RoutingTables::stoveRows()) {
            if (!RoutingTables::isClass(stove, row.stoveClass) || !RoutingTables::isClass(item, row.itemClass)) continue;
            Stove* target = stove;
            // Such an item goes to the stove it names itself, which need not be the one that
            // matched. Without a CookingItem or a named stove the target is null, and the search
            // moves on to the next stove.
            if (row.itemsOwnStove) {
                auto* ci = item->getComponent<CookingItem>();
                target = ci ? ci->occupiesStove.get() : nullptr;
            }
            if (target && target->isFree && !target->isLocked) {
                if (SoundManager::_instance) SoundManager::_instance->itemTapSound(1.0f);
                target->getItem(item);
                return;
            }
            break; // the first row that applies decides for this stove
        }
    }
    RoutingTables::discard(item, table.get());
}

void StoveManager::noBurntPowerUp() {
    for (auto& s : stoves)
        if (s) s->noBurnMode = true;
}

void StoveManager::activeInstantCooking() {
    for (auto& s : stoves)
        if (s) s->isInstantCook = true;
}

void StoveManager::upgradeStoves() {
    for (auto& s : stoves)
        if (s) s->upgradeItems();
}

void StoveManager::stopGame() {
    for (auto& s : stoves)
        if (s) s->stopGame();
}

void StoveManager::resumeGame() {
    for (auto& s : stoves)
        if (s) s->resumeGame();
}

// The number names a side-target rule; the table ignores it unless it is the job's own.
void StoveManager::itemIsBurnt(int sideTargetNumber) {
    if (table) table->setSideTargetStatus(sideTargetNumber);
}

void StoveManager::doFreeStoves() {
    for (auto& s : stoves)
        if (s) s->doFreeStoves();
}

void StoveManager::visitFields(FieldVisitor& v) {
    v.field("table", table);
    v.field("stoves", stoves);
}

} // namespace qf
