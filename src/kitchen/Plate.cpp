/*
 * Builds a dish on a plate and empties it again for the next one. A main item opens the plate,
 * then each add-on slot can be filled once; both paths end in scalePlate, which records key and
 * price, has the dish id worked out and may start auto-serving. doFreePlates resets the contents,
 * flags and position once the plate has been served.
 */
#include "kitchen/Plate.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Tween.h"
#include "kitchen/CookingItem.h"
#include "kitchen/TappingItems.h"
#include "shell/SoundManager.h"

namespace qf {

QF_REGISTER_COMPONENT(Plate);

namespace {
SoundManager* sound() { return SoundManager::_instance; }
} // namespace

Plate::Plate() = default;
Plate::~Plate() = default;

void Plate::onServingAction() { doFreePlates(); }
void Plate::autoServePowerUpisActive() { isAutoServeOn = true; }
void Plate::upgradeItems() {}
void Plate::placeMainItemInPlate(GameObject*) {}

// Joins every placed item to the dish. Prices add up: a main item of 20 and an add-on of 5 make
// the plate worth 25.
void Plate::scalePlate(GameObject* item) {
    if (sound()) sound()->placePlateSound(1.0f);
    auto* tapping = item ? item->getComponent<TappingItems>() : nullptr;
    if (tapping) orderNames.push_back(tapping->nameOfItem);
    if (parentOfItems) {
        Ref<GameObject> group = parentOfItems;
        engine().tweens().scale(group->transform(), Vec2{1.0f, 1.15f}, 0.1f).onComplete([this, group] {
            if (group) engine().tweens().scale(group->transform(), Vec2{1.0f, 1.0f}, 0.1f);
        });
    }
    if (tapping) priceOfServingItem += tapping->priceOfItem;
    // Comes after the key and price are stored, so a findId override sees the new item, and before
    // auto-serving, which needs the id up to date.
    findId();
    serveAutoITem();
}

// An add-on needs a main item below it, an unused slot and a plate still on the counter. The
// adAdOn methods do not test this themselves, so ask here before calling them.
bool Plate::canAdOn1Added() { return isMainItemPlaced && !isAdOn1Added && !isInFlight(); }
bool Plate::canAdOn2Added() { return isMainItemPlaced && !isAdOn2Added && !isInFlight(); }
bool Plate::canAdOn3Added() { return isMainItemPlaced && !isAdOn3Added && !isInFlight(); }
bool Plate::canAdOn4Added() { return isMainItemPlaced && !isAdOn4Added && !isInFlight(); }

void Plate::adAdOn1(GameObject* item) {
    isAdOn1Added = true;
    commonThings(item);
}
void Plate::adAdOn4(GameObject* item) {
    isAdOn4Added = true;
    commonThings(item);
}
void Plate::adAdOn2(GameObject* item) {
    isAdOn2Added = true;
    commonThings(item);
}
void Plate::adAdOn3(GameObject* item) {
    isAdOn3Added = true;
    commonThings(item);
}

void Plate::commonThings(GameObject* item) {
    if (sound()) sound()->itemTapSound(1.0f);
    if (item) {
        if (positionOfItems) item->transform().setPosition(positionOfItems->transform().position());
        if (parentOfItems) item->setParent(parentOfItems.get());
        // Set after the parent changes, because a local scale is relative to the parent.
        item->transform().localScale = Vec2{1.0f, 1.0f};
        // On the plate it is part of the dish: a tap on it serves the plate.
        item->setHandlesTaps(false);
    }
    scalePlate(item);
}

void Plate::doFreePlates() {
    orderNames.clear();
    idOfProduct.clear();
    // Stopping the routine also stops what would have cleared doubleTap, so the counter is zeroed
    // by hand below. Otherwise the next dish could start with a tap already counted.
    stopDoubleTapCoroutine();
    priceOfServingItem = 0;
    doubleTap = 0;
    if (originalPosition) transform().setPosition(originalPosition->transform().position());
    // With the main item gone, all four canAdOn checks fail until a new one is placed.
    // isAutoServeOn is left alone, so the boost outlasts the dish.
    isMainItemPlaced = false;
    isAdOn1Added = isAdOn2Added = isAdOn3Added = isAdOn4Added = false;
    isSentToCustomer = false;
    isGoingToBin = false;
    if (parentOfItems)
        for (const auto& child : parentOfItems->children()) engine().destroy(child.get());
    Ref<Plate> self = this;
    // Tap detection on the plate's image returns only when the 0.3 s scaling ends, undoing the
    // switch-off made by the double-tap rule.
    engine().tweens().scale(transform(), Vec2{1.0f, 1.0f}, 0.3f).onComplete([self] {
        if (!self) return;
        self->gameObject()->setActive(true);
        if (auto* image = self->getComponent<Image>()) image->raycastTarget = true;
    });
}

void Plate::serveAutoITem() {
    if (!isAutoServeOn || !gameObject()->activeInHierarchy() || !isMainItemPlaced || isInFlight()) return;
    // Each new item restarts the wait, leaving time for more add-ons: one placed 0.3 s after the
    // main item moves serving from 0.5 s to 0.8 s.
    if (autoServeCoroutine) stopCoroutine(autoServeCoroutine);
    autoServeCoroutine = startCoroutine(servePlateAuto());
}

Routine Plate::servePlateAuto() {
    co_await WaitForSeconds{0.5};
    // Checked again because a tap may have sent the plate off during the wait.
    if (!isInFlight()) serveOrder();
}

void Plate::serveReadyItems() { serveAutoITem(); }

void Plate::putMainItemOnPlate(GameObject* item) {
    if (sound()) sound()->itemTapSound(1.0f);
    // The stove is released while the item is still being moved over, before it becomes part of
    // the plate.
    if (auto* cooking = item ? item->getComponent<CookingItem>() : nullptr) cooking->doFreeStove();
    orderNames.push_back(nameOfItem);
    // Must be set before scalePlate, since serveAutoITem refuses a plate without a main item.
    isMainItemPlaced = true;
    if (item) {
        if (positionOfItems) item->transform().setPosition(positionOfItems->transform().position());
        if (parentOfItems) item->setParent(parentOfItems.get());
        item->transform().localScale = Vec2{1.0f, 1.0f};
        item->setHandlesTaps(false);
    }
    scalePlate(item);
}

void Plate::visitFields(FieldVisitor& v) {
    OrderServingScript::visitFields(v);
    v.field("originalPosition", originalPosition);
    v.field("positionOfItems", positionOfItems);
    v.field("parentOfItems", parentOfItems);
    v.field("nameOfItem", nameOfItem);
    v.field("isAdOn1Added", isAdOn1Added);
    v.field("isAdOn2Added", isAdOn2Added);
    v.field("isAdOn3Added", isAdOn3Added);
    v.field("isAdOn4Added", isAdOn4Added);
    v.field("isMainItemPlaced", isMainItemPlaced);
    v.field("isLocked", isLocked);
    v.field("isUpgraded", isUpgraded);
    v.field("unlockedNumber", unlockedNumber);
}

} // namespace qf
