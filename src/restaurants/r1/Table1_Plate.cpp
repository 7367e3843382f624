/*
 * Gives restaurant 1's plates their shared steps: finding the dish id, serving, placing the main
 * item and refreshing the lock. The concrete plates call the protected helpers with their own
 * keys, and the helpers for tapping and scaling end in the base Plate's version.
 */
#include "restaurants/r1/Table1_Plate.h"

#include "catalogue/ProductsGame.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "kitchen/Item.h"
#include "kitchen/RoutingTables.h"
#include "kitchen/UpgradeStage.h"
#include "restaurants/r1/Table1_PlateManager.h"
#include "tutorial/Tutorial.h"

#include <vector>

namespace qf {

QF_REGISTER_COMPONENT(Table1_Plate);

Table1_Plate::Table1_Plate() = default;
Table1_Plate::~Table1_Plate() = default;

void Table1_Plate::findId() {
    // Without a catalogue the id becomes empty rather than keeping the last dish's.
    idOfProduct = ProductsGame::instance ? ProductsGame::instance->findIdsOfTable1(orderNames) : std::string();
}

void Table1_Plate::serveOrder() {
    if (isMainItemPlaced && plateManager) plateManager->clickedOnPlate(gameObject());
}

void Table1_Plate::increaseDoubleTapCounter() { applyDoubleTapRule(plateManager.get()); }

void Table1_Plate::placeMainItemInPlate(GameObject* item) {
    if (!item) return;
    if (GameObject* look = item->childCount() > 0 ? item->child(0) : nullptr)
        if (auto* image = look->getComponent<Image>()) {
            // The sprite is set before setNativeSize, since the size is taken from the current
            // sprite.
            if (auto* food = item->getComponent<Item>()) image->sprite = food->itemInPlateImage;
            image->setNativeSize();
        }
    putMainItemOnPlate(item);
}

void Table1_Plate::refreshPlate(std::string_view unlockKey, std::string_view plateKey) {
    // This only ever opens: with unlockedNumber 1, a stored 1 or 2 unlocks the plate, while 0
    // leaves the lock as it was.
    if (UpgradeStage::read(unlockKey) >= unlockedNumber) {
        isLocked = false;
        if (GameObject* holder = gameObject()->parent()) holder->setActive(true);
    }
    nameOfItem = std::string(plateKey);
}

void Table1_Plate::tapWithPlayedFlag(std::string_view playedFlag) {
    if (engine().prefs().getInt(playedFlag, 0) == 1 && Tutorial::instance) Tutorial::instance->offTutorial();
    Plate::onPointerClick();
}

void Table1_Plate::scaleWithSaladBeneath(GameObject* item, std::string_view saladClass) {
    if (GameObject* group = parentOfItems.get()) {
        // The salads are gathered first because setAsFirstSibling reorders the very list being
        // walked.
        std::vector<GameObject*> salads;
        for (const auto& child : group->children())
            if (RoutingTables::isClass(child.get(), saladClass)) salads.push_back(child.get());
        for (GameObject* salad : salads) salad->setAsFirstSibling();
    }
    Plate::scalePlate(item);
}

void Table1_Plate::visitFields(FieldVisitor& v) {
    Plate::visitFields(v);
    v.field("plateManager", plateManager);
}

} // namespace qf
