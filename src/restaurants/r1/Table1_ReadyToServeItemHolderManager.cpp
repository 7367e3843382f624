/*
 * Decides what restaurant 1's two filling machines do after a glass is full. When the table
 * reports a filled glass, nextGlass() scans the holders in list order; a hit goes back to the
 * table as the next fill, a miss sends the machine to its resting place. Without a table nothing
 * happens.
 */
#include "restaurants/r1/Table1_ReadyToServeItemHolderManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "kitchen/RoutingTables.h"
#include "restaurants/r1/Table1.h"
#include "restaurants/r1/Table1_Glass.h"
#include "restaurants/r1/Table1_ReadyToServeItemHolder.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_ReadyToServeItemHolderManager);

Table1_ReadyToServeItemHolderManager::Table1_ReadyToServeItemHolderManager() = default;
Table1_ReadyToServeItemHolderManager::~Table1_ReadyToServeItemHolderManager() = default;

// List order is fill order: with a locked holder first, a full glass second and an empty one
// third, the third glass is returned.
GameObject* Table1_ReadyToServeItemHolderManager::nextGlass(std::string_view holderClass) const {
    for (const auto& ref : readyToServeHolder) {
        ReadyToServeItemHolder* holder = ref.get();
        if (!holder || !RoutingTables::isClass(holder, holderClass) || holder->isLocked) continue;
        // heldGlass() exists only on this restaurant's holder type, so another type counts as
        // having no glass.
        auto* own = dynamic_cast<Table1_ReadyToServeItemHolder*>(holder);
        Table1_Glass* glass = own ? own->heldGlass() : nullptr;
        // A glass flying to a customer is still full, so it is not picked.
        if (!glass || glass->isFilled) continue;
        return glass->gameObject();
    }
    return nullptr;
}

void Table1_ReadyToServeItemHolderManager::glassFilled() {
    if (!table) return;
    // The string is matched against the holder's class name, so its spelling must stay in step
    // with that class.
    if (GameObject* glass = nextGlass("Tabl1_JuiceHolder")) table->fillGlass(glass);
    else table->placeJugOnOrignalPlace();
}

void Table1_ReadyToServeItemHolderManager::lassiGlassFilled() {
    if (!table) return;
    if (GameObject* glass = nextGlass("Tabl1_CakeHolder")) table->fillGlass(glass);
    else table->placeChattiOnOriginalPosition();
}

void Table1_ReadyToServeItemHolderManager::fillGlass(GameObject* glass) {
    if (table) table->fillGlass(glass);
}

void Table1_ReadyToServeItemHolderManager::visitFields(FieldVisitor& v) {
    ReadyToServeItemHolderManager::visitFields(v);
    v.field("table", table);
}

} // namespace qf
