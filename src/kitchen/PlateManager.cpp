/*
 * Routes cooked items and add-ons onto a kitchen's plates. Both searches walk plates in list order
 * and, for each plate, the rows of RoutingTables in table order. The first row whose classes match
 * and whose test passes sends its tutorial id, calls one placement method and ends the search.
 * Upgrades, free plates and auto-serve fan out to the plates, while taps and trash go on to the
 * table. A null plate or table reference is skipped.
 */
#include "kitchen/PlateManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "kitchen/Plate.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/RoutingHooks.h"
#include "kitchen/RoutingTables.h"
#include "kitchen/Table.h"
#include "tutorial/Tutorial.h"

#include <algorithm>

namespace qf {

QF_REGISTER_COMPONENT(PlateManager);

namespace {

bool mainFree(Plate& p) { return !p.isMainItemPlaced && !p.isLocked; }

// True when the item's live components match at least one of the class names; an empty list gives
// false.
bool isAnyOf(const GameObject* item, const std::vector<std::string_view>& classes) {
    return std::any_of(classes.begin(), classes.end(),
                       [item](std::string_view c) { return RoutingTables::isClass(item, c); });
}

// Hook interfaces do not derive from Component, so they are found by a dynamic_cast from each live
// component. The first one that implements Hook wins, and null means there is none.
template <class Hook>
Hook* hookOf(GameObject* o) {
    if (!o) return nullptr;
    for (auto& c : o->components())
        if (auto* h = dynamic_cast<Hook*>(c.get()); h && !c->isDestroyed()) return h;
    return nullptr;
}

} // namespace

// CanAdOn2Added asks about the second add-on slot, because the egg is routed as a cooked item but
// lands in that slot. None leaves the decision to the batch method the row leads to.
bool PlateManager::mainIsFree(Plate& p, MainFreeTest t) {
    switch (t) {
    case MainFreeTest::MainFree: return mainFree(p);
    case MainFreeTest::CanAdOn2Added: return p.canAdOn2Added();
    case MainFreeTest::None: return true;
    }
    return false;
}

bool PlateManager::slotIsOpen(Plate& p, SlotTest t) {
    switch (t) {
    case SlotTest::Slot1: return p.canAdOn1Added();
    case SlotTest::Slot2: return p.canAdOn2Added();
    case SlotTest::Slot3: return p.canAdOn3Added();
    case SlotTest::Slot4: return p.canAdOn4Added();
    // Corn uses this on the soup plate: chicken goes into slot 3 first, so corn finds a plate
    // without chicken closed.
    case SlotTest::Slot2WithSlot3Filled: return p.canAdOn2Added() && p.isAdOn3Added;
    case SlotTest::Slot2WithSlot1Filled: return p.canAdOn2Added() && p.isAdOn1Added;
    // Counts of 0, 1 and 2 pass and 3 fails. A plate without this field reads 0 and passes too.
    case SlotTest::AtMostTwoCones: return RoutingFields::readInt(p, "NumberOfIceCramCone") <= 2;
    case SlotTest::ChocolateOpen: return !RoutingFields::readBool(p, "isChocolateAdded") && p.isMainItemPlaced;
    case SlotTest::WaferOpen: return !RoutingFields::readBool(p, "isWaferAdded") && p.isMainItemPlaced;
    case SlotTest::MainOpen: return mainFree(p);
    }
    return false;
}

PlateManager::PlateManager() = default;
PlateManager::~PlateManager() = default;

void PlateManager::clickedOnPlate(GameObject* plate) {
    if (table) table->clickedOnItemForServing(plate);
}

void PlateManager::upgradePlates() {
    for (auto& p : plates)
        if (p) p->upgradeItems();
}

void PlateManager::placeCookingItemInPlate(GameObject* item) {
    if (!item) return;
    // The index is needed as well as the plate, because destroyAtIndex names a position in this
    // list.
    for (size_t i = 0; i < plates.size(); ++i) {
        Plate* plate = plates[i].get();
        // As with add-ons: a plate flying to a customer takes nothing more (an egg into slot 2).
        if (!plate || plate->isInFlight()) continue;
        for (const MainItemRow& row : RoutingTables::mainItemRows()) {
            if (!RoutingTables::isClass(plate, row.plateClass) || !RoutingTables::isClass(item, row.itemClass)) continue;
            const bool free = mainIsFree(*plate, row.freeTest);
            // A gating row that is not free is passed over and the plate's later rows are still
            // tried. Without the gate, the search leaves this plate and goes on to the next.
            if (row.freeTestGatesRow && !free) continue;
            if (!free) {
                // For ice this position is 2: taken cups at 0 and 1 only move the loop on, but a
                // taken cup at 2 destroys the item and ends the search, so plates after it are not
                // asked.
                if (row.destroyAtIndex >= 0 && static_cast<int>(i) == row.destroyAtIndex) {
                    RoutingTables::discard(item, table.get());
                    return;
                }
                break;
            }
            runTutorial(row.tutorial);
            // The batch targets pass the item alone: the matching plate only selects which batch
            // method runs, and choosing a place is left to that method's override.
            switch (row.target) {
            case MainTarget::PlaceMainItem: plate->placeMainItemInPlate(item); break;
            case MainTarget::AdOn2: plate->adAdOn2(item); break;
            case MainTarget::EmpanadaBatch: placeEmpanadaInPlate(item); break;
            case MainTarget::PieBatch: placePieInPlate(item); break;
            case MainTarget::IcecreamBatch: placeIcecreamInPlate(item); break;
            }
            return;
        }
    }
    // Nobody takes it: it stays on its stove, and a later tap tries again.
    RoutingTables::debugLine(item, RoutingTables::noPlaceDebugLine);
}

void PlateManager::placeEmpanadaInPlate(GameObject*) {}
void PlateManager::placePieInPlate(GameObject*) {}
void PlateManager::placeIcecreamInPlate(GameObject*) {}
void PlateManager::placeEggInPlate(GameObject*) {}

void PlateManager::adAdOn(GameObject* item) {
    if (!item) return;
    const auto& groups = RoutingTables::addOnGroups();
    for (size_t i = 0; i < plates.size(); ++i) {
        Plate* plate = plates[i].get();
        // A plate flying to a customer is already paid for; an add-on landing there would
        // be charged to the customer and lost with the plate.
        if (!plate || plate->isInFlight()) continue;
        // Narrows the rows to the plate's restaurant; a plate outside the listed groups takes no
        // add-ons here.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [plate](std::string_view g) { return RoutingTables::isClass(plate, g); });
        if (group == groups.end()) continue;
        for (const AddOnRow& row : RoutingTables::addOnRows()) {
            if (row.group != *group || !RoutingTables::isClass(plate, row.plateKind)) continue;
            if (!isAnyOf(item, row.itemClasses)) continue;
            if (!slotIsOpen(*plate, row.slot)) {
                const int idx = static_cast<int>(i);
                // With stopIndex 8 and stopFromIndex set, as for rice add-ons, plates 8, 9 and
                // later stop the search; with 2 and the flag off, as for eggs, only plate 2 does.
                // A negative stopIndex never stops it. This is reached only when the slot is
                // closed, so an open plate at that position still takes the item.
                const bool atStop =
                    row.stopIndex >= 0 && (row.stopFromIndex ? idx >= row.stopIndex : idx == row.stopIndex);
                // Stop classes narrow a row shared by several items: chilli shares the rice row
                // but is not listed, so its search goes on past plate 8 and it is discarded when
                // nobody takes it.
                if (atStop && (row.stopItemClasses.empty() || isAnyOf(item, row.stopItemClasses))) {
                    // The item waits where it is, in its holder.
                    if (!row.stopDebugLine.empty()) RoutingTables::debugLine(item, row.stopDebugLine);
                    return;
                }
                continue;
            }
            // The holder is emptied before the plate takes the item, so it can receive its next
            // product and a landing still pending no longer claims this one.
            if (row.freesHolder) {
                if (ReadyToServeItemHolder* h = RoutingTables::holderOf(item, table.get())) h->releaseItem();
            }
            runTutorial(row.tutorial);
            if (!row.cupColour.empty() && table) table->UpgradeImageInCup(std::string(row.cupColour));
            switch (row.target) {
            case AddOnTarget::AdOn1: plate->adAdOn1(item); break;
            case AddOnTarget::AdOn2: plate->adAdOn2(item); break;
            case AddOnTarget::AdOn3: plate->adAdOn3(item); break;
            case AddOnTarget::AdOn4: plate->adAdOn4(item); break;
            case AddOnTarget::PlaceMainItem: plate->placeMainItemInPlate(item); break;
            }
            // Sibling order counts among the children of the current parent, so it is set after
            // the placement call has had its chance to move the item.
            if (row.sibling == SiblingPlace::First) item->setAsFirstSibling();
            else if (row.sibling == SiblingPlace::Last) item->setAsLastSibling();
            return;
        }
    }
    if (isAnyOf(item, RoutingTables::addOnsThatStay())) return;
    RoutingTables::discard(item, table.get());
}

void PlateManager::itemIsInBin(int sideTargetNumber) {
    if (table) table->setSideTargetStatus(sideTargetNumber);
}

void PlateManager::doFreePlates() {
    for (auto& p : plates)
        if (p) p->doFreePlates();
}

void PlateManager::autoServePowerUpisActive() {
    for (auto& p : plates)
        if (p) p->autoServePowerUpisActive();
}

// Goes through the plates' virtual serveAutoITem, not through their method of the same name as
// this one.
void PlateManager::serveReadyItems() {
    for (auto& p : plates)
        if (p) p->serveAutoITem();
}

void PlateManager::trashItem(GameObject* item) {
    if (table) table->trashItem(item);
}

bool PlateManager::isPlateForChickenFree() { return false; }

// These senders carry no level list of their own: they name a dish line, and lineTutorialId looks
// the current level up in that line's table. A level absent there sends nothing.
void PlateManager::playTutorialForTable_4_Donut() { runTutorial({{}, TutorialLine::Table4Donut}); }
void PlateManager::playToturialFor_Table_4_Cake() { runTutorial({{}, TutorialLine::Table4Cake}); }
void PlateManager::playTutorialFor_Table_5_Dango() { runTutorial({{}, TutorialLine::Table5Dango}); }
void PlateManager::playTutorialFor_Table_5_Noodles() { runTutorial({{}, TutorialLine::Table5Noodles}); }
void PlateManager::playTutorialFor_Table_5_Tokoyaki() { runTutorial({{}, TutorialLine::Table5Tokoyaki}); }
void PlateManager::playToturialFor_Table_6_Rice() { runTutorial({{}, TutorialLine::Table6Rice}); }
void PlateManager::playToturialFor_Table_6_CulterFish() { runTutorial({{}, TutorialLine::Table6CulterFish}); }
void PlateManager::playToturialFor_Table_6_IceCup() { runTutorial({{}, TutorialLine::Table6IceCup}); }
void PlateManager::playTutorialForTable7() { runTutorial({{}, TutorialLine::Table7}); }

// Fills trays in plate order and places from 0 up. A full tray passes the search to the next one,
// and a slice that finds no free place is destroyed.
void PlateManager::placeCucumberInCucumberPlate(GameObject* cucumber) {
    if (!cucumber) return;
    for (auto& ref : plates) {
        Plate* plate = ref.get();
        if (!plate || !RoutingTables::isClass(plate, "Table2_Cucumber_Plate")) continue;
        // The class name selects the plate, but the place operations exist only on the hook, so
        // both tests must pass.
        auto* tray = dynamic_cast<CucumberTrayHook*>(plate);
        if (!tray) continue;
        for (int place = 0; place < tray->trayPlaceCount(); ++place) {
            if (tray->isTrayPlaceFree(place)) {
                tray->placeCucumberInPlate(cucumber, place);
                return;
            }
        }
    }
    RoutingTables::discard(cucumber, table.get());
}

// Unlike the tray placement, a slice that no bread plate takes is left as it is, so it can be
// tried again.
void PlateManager::placeCucumberInPlate(GameObject* cucumber) {
    if (!cucumber || !RoutingTables::isClass(cucumber, "Table2_Salad_Cucumber")) return;
    for (auto& ref : plates) {
        Plate* plate = ref.get();
        if (!plate || !RoutingTables::isClass(plate, "Table2_BreadPlate") || !plate->canAdOn1Added()) continue;
        // Level 23 sends T2_A2 and level 25 sends T2_A3; at other levels the id is empty and
        // nothing goes out.
        runTutorial({{{23, "T2_A2"}, {25, "T2_A3"}}});
        plate->adAdOn1(cucumber);
        // Called only after a plate has taken the slice, so one that finds no plate keeps its tray
        // place.
        if (auto* slice = hookOf<CucumberSliceHook>(cucumber)) slice->doFreePLate();
        return;
    }
}

// An empty id means there is nothing to send at this level, so callers need not test for it. The
// table is preferred and the Tutorial instance is the fallback; with neither, the id is dropped.
void PlateManager::sendTutorialId(const std::string& id) {
    if (id.empty()) return;
    if (table) table->sendIDForTutorial(id);
    else if (Tutorial::instance) Tutorial::instance->sendIDForTutorial(id);
}

void PlateManager::runTutorial(const TutorialSteps& def) {
    sendTutorialId(RoutingTables::tutorialId(def, RoutingTables::currentLevel()));
}

void PlateManager::discard(GameObject* item) { RoutingTables::discard(item, table.get()); }

void PlateManager::visitFields(FieldVisitor& v) {
    v.field("table", table);
    v.field("plates", plates);
}

} // namespace qf
