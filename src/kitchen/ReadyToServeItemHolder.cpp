/*
 * Flies a product to a holder in up to two tweened legs and keeps track of it. The product is
 * incoming_ during the flight and itemInHolder after landing, while isFree is false from take-off
 * until releaseItem. The landing callback compares incoming_ with its product to learn whether the
 * holder still expects it.
 */
#include "kitchen/ReadyToServeItemHolder.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "kitchen/ReadyToServeItems.h"

namespace qf {

QF_REGISTER_COMPONENT(ReadyToServeItemHolder);

ReadyToServeItemHolder::ReadyToServeItemHolder() = default;
ReadyToServeItemHolder::~ReadyToServeItemHolder() = default;

void ReadyToServeItemHolder::placeItemOnPosition(GameObject* item) {
    if (!item) return;
    // Cleared at take-off, not at landing, so a second product sent during the flight passes this
    // holder by.
    isFree = false;
    incoming_ = item;
    // In flight it is in neither place, so a tap could route it twice.
    item->setHandlesTaps(false);
    item->setParent(gameObject()->parent(), true);
    item->transform().localScale = {1.0f, 1.0f};

    // The callbacks run later, when holder or product may be gone, so they capture Refs and test
    // them first.
    Ref<ReadyToServeItemHolder> self(this);
    Ref<GameObject> product(item);
    auto land = [self, product] {
        if (!self || !product) return;
        GameObject* p = product.get();
        p->setHandlesTaps(true);
        // Freed during the flight (the item was used or the holder emptied): it no longer
        // belongs here, and the holder may already hold another.
        if (self->incoming_.get() != p) return;
        p->setParent(self->gameObject(), true);
        p->transform().localScale = {1.0f, 1.0f};
        self->itemInHolder = p;
        self->incoming_.reset();
        if (self->isAutoServeOn)
            if (auto* ready = p->getComponent<ReadyToServeItems>()) ready->serveOrderAuto();
    };
    // Two legs: to the first point, then to the holder's place. Missing points are skipped.
    auto point = [self](size_t i) -> GameObject* {
        return self && i < self->positionOfItem.size() ? self->positionOfItem[i].get() : nullptr;
    };
    TweenManager& tweens = engine().tweens();
    auto secondLeg = [self, product, land, point] {
        if (!self || !product) return;
        if (GameObject* to = point(1))
            self->engine().tweens().move(product->transform(), to->transform().position(), self->reachingTime).onComplete(land);
        else
            land();
    };
    // With positionOfItem empty both legs fall through, and the item lands before this call
    // returns.
    if (GameObject* to = point(0))
        tweens.move(item->transform(), to->transform().position(), reachingTime).onComplete(secondLeg);
    else
        secondLeg();
}

// The flag stays set for items that land later; only an item already landed is told here.
void ReadyToServeItemHolder::autoServePowerUpisActive() {
    isAutoServeOn = true;
    if (ReadyToServeItems* ready = readyItemInHolder()) ready->autoServePowerUpisActive();
}

void ReadyToServeItemHolder::serveItemInHolders() {
    if (!isAutoServeOn) return;
    if (ReadyToServeItems* ready = readyItemInHolder()) ready->serveOrderAuto();
}

// The manager's routing needs both flags in this state before it sends a product here.
void ReadyToServeItemHolder::upgradeHolders() {
    if (gameObject()) gameObject()->setActive(true);
    isFree = true;
    isLocked = false;
}

ReadyToServeItems* ReadyToServeItemHolder::readyItemInHolder() const {
    GameObject* o = itemInHolder.get();
    return o ? o->getComponent<ReadyToServeItems>() : nullptr;
}

// Without the null test, an empty holder would match a null item, since its empty references also
// give null.
bool ReadyToServeItemHolder::holds(const GameObject* item) const {
    if (!item) return false;
    return incoming_.get() == item || itemInHolder.get() == item;
}

// Leaves the object itself alone; clearing incoming_ is what makes a pending landing skip it.
void ReadyToServeItemHolder::releaseItem() {
    isFree = true;
    itemInHolder.reset();
    incoming_.reset();
}

void ReadyToServeItemHolder::visitFields(FieldVisitor& v) {
    v.field("isFree", isFree);
    v.field("isLocked", isLocked);
    v.field("unlockNumber", unlockNumber);
    v.field("reachingTime", reachingTime);
    v.field("isAutoServeOn", isAutoServeOn);
    v.field("itemInHolder", itemInHolder);
    v.field("positionOfItem", positionOfItem);
}

} // namespace qf
