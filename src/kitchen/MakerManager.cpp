/*
 * Links a kitchen's machines to its table: finished products and filled glasses go up to the
 * table, while upgrades, pauses and boosts go down to each machine in the list. Empty entries are
 * skipped, and without a table the upward calls do nothing.
 */
#include "kitchen/MakerManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "kitchen/Maker.h"
#include "kitchen/RoutingTables.h"
#include "kitchen/Table.h"

namespace qf {

QF_REGISTER_COMPONENT(MakerManager);

MakerManager::MakerManager() = default;
MakerManager::~MakerManager() = default;

void MakerManager::upgradeMakers() {
    for (auto& m : makers)
        if (m) m->upgradeItem();
}

void MakerManager::stopGame() {
    for (auto& m : makers)
        if (m) m->stopGame();
}

void MakerManager::resumeGame() {
    for (auto& m : makers)
        if (m) m->resumeGame();
}

void MakerManager::sendReadyToServeItemOnPosition(GameObject* product) {
    if (table) table->sendReadyToServeItemOnPosition(product);
}

// Sets the flag directly instead of calling a hook; startMakeCycle reads it when a machine next
// starts.
void MakerManager::activeInstantMaking() {
    for (auto& m : makers)
        if (m) m->instantMaking = true;
}

void MakerManager::glassFilled() {
    if (table) table->glassFilled();
}

void MakerManager::cakeGlassFilled() {
    if (table) table->cakeGlassFilled();
}

void MakerManager::autoServePowerUpisActive() {
    for (auto& m : makers)
        if (m) m->autoServePowerUpisActive();
}

// List order decides between several free steamers. The search stops at the first match, so a
// chicken is handed over once; if all are locked or working it goes to discard.
void MakerManager::hangChickenInSteamer(GameObject* chicken) {
    if (!chicken) return;
    for (auto& ref : makers) {
        Maker* m = ref.get();
        if (m && RoutingTables::isClass(m, "Table5_ChickenSteamer") && !m->isLocked && !m->isWorking) {
            m->startSteamer(chicken);
            return;
        }
    }
    RoutingTables::discard(chicken, table.get());
}

void MakerManager::placeItemInPlate(GameObject* product) {
    if (table) table->placeItemsInPlate(product);
}

void MakerManager::visitFields(FieldVisitor& v) {
    v.field("table", table);
    v.field("makers", makers);
}

} // namespace qf
