/*
 * Links each glass in restaurant 1 to its holder and passes its fill request on: glass to holder,
 * holder to manager, manager to table. The base holds no glass itself; derived holders supply
 * theirs through heldGlass(), and the shared steps here work on whatever that returns.
 */
#include "restaurants/r1/Table1_ReadyToServeItemHolder.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "kitchen/UpgradeStage.h"
#include "restaurants/r1/Table1_Glass.h"
#include "restaurants/r1/Table1.h"
#include "restaurants/r1/Table1_ReadyToServeItemHolderManager.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_ReadyToServeItemHolder);

Table1_ReadyToServeItemHolder::Table1_ReadyToServeItemHolder() = default;
Table1_ReadyToServeItemHolder::~Table1_ReadyToServeItemHolder() = default;

void Table1_ReadyToServeItemHolder::fillGlass(GameObject* glass) {
    if (readyToServeItemHolderManager) readyToServeItemHolderManager->fillGlass(glass);
}

Table1_Glass* Table1_ReadyToServeItemHolder::heldGlass() const { return nullptr; }

// A null item is ignored. An item without a Table1_Glass is still placed, just without the back
// link.
void Table1_ReadyToServeItemHolder::placeGlass(GameObject* item) {
    if (!item) return;
    // Linked before the placing, so the glass can already reach its holder while the base code
    // handles it.
    if (auto* glass = item->getComponent<Table1_Glass>()) glass->readyToserveItemHolder = this;
    ReadyToServeItemHolder::placeItemOnPosition(item);
}

void Table1_ReadyToServeItemHolder::passAutoServeToGlass() {
    if (Table1_Glass* glass = heldGlass()) glass->autoServePowerUpisActive();
    ReadyToServeItemHolder::autoServePowerUpisActive();
}

// With unlockNumber 2, a stored stage of 1 leaves the holder untouched and a stage of 2 opens it.
void Table1_ReadyToServeItemHolder::refreshWithMachineStage(std::string_view stageKey) {
    if (UpgradeStage::read(stageKey) < unlockNumber) return;
    gameObject()->setActive(true);
    if (Table1_Glass* glass = heldGlass()) glass->upgradeItem();
    ReadyToServeItemHolder::upgradeHolders();
}

void Table1_ReadyToServeItemHolder::visitFields(FieldVisitor& v) {
    ReadyToServeItemHolder::visitFields(v);
    v.field("table", table);
    v.field("readyToServeItemHolderManager", readyToServeItemHolderManager);
}

} // namespace qf
