/*
 * Routes pouring between glasses, two machines and the holder manager. A glass asks for a fill and
 * its kind picks the machine; fill notices go on to the manager. An unset machine or manager turns
 * its call into a no-op.
 */
#include "restaurants/r1/Table1.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "kitchen/ReadyToServeItemHolderManager.h"
#include "restaurants/r1/Table1_CakeMaker.h"
#include "restaurants/r1/Table1_Juice.h"
#include "restaurants/r1/Table1_Glass.h"
#include "restaurants/r1/Table1_Juicer.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1);

Table1::Table1() = default;
Table1::~Table1() = default;

void Table1::UpgradeAllItems() {
    if (tableJug) tableJug->upgradeItem();
    Table::UpgradeAllItems();
}

void Table1::glassFilled() {
    if (readyToServeItemHolderManager) readyToServeItemHolderManager->glassFilled();
}

void Table1::cakeGlassFilled() {
    if (readyToServeItemHolderManager) readyToServeItemHolderManager->lassiGlassFilled();
}

void Table1::fillGlass(GameObject* glass) {
    if (!glass) return;
    // Juice is tested first because a juice glass is also a Table1_Glass, so that type could not
    // tell the two apart. Without a juicer it stays unfilled and never falls through to the cake
    // maker.
    if (auto* juice = glass->getComponent<Table1_Juice>()) {
        if (tableJug) tableJug->jugFillGlass(juice);
    } else if (cakeJug) {
        cakeJug->chattiFillGlass(glass->getComponent<Table1_Glass>());
    }
}

void Table1::placeJugOnOrignalPlace() {
    if (tableJug) tableJug->placePotOnOriginalPlace();
}

void Table1::placeChattiOnOriginalPosition() {
    if (cakeJug) cakeJug->placePotOnOriginalPlace();
}

void Table1::visitFields(FieldVisitor& v) {
    Table::visitFields(v);
    v.field("tableJug", tableJug);
    v.field("cakeJug", cakeJug);
}

} // namespace qf
