/*
 * Runs the timed cycle that restaurant machines build on: startMakeCycle marks the machine busy
 * and starts a tween, whose completion clears the mark and calls makeProducts. That copies the
 * product template and hands each copy to the machine manager. The upgrade stage sets the batch
 * size, and the boost flag is read as each cycle starts.
 */
#include "kitchen/Maker.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "kitchen/MakerManager.h"
#include "kitchen/ReadyToServeItems.h"
#include "kitchen/UnlockRule.h"

namespace qf {

QF_REGISTER_COMPONENT(Maker);

Maker::Maker() = default;
Maker::~Maker() = default;

void Maker::onPointerClick() {}
void Maker::startMaker() {}

// Only the template is told; copies already made are not reached from here.
void Maker::autoServePowerUpisActive() {
    if (readyToServeItem) readyToServeItem->autoServePowerUpisActive();
}

void Maker::upgradeItem() {}
void Maker::stopGame() {}
void Maker::resumeGame() {}
void Maker::onItemTap() { onPointerClick(); }

void Maker::DoActiveItems() {
    if (gameObject()) UnlockRule::apply(*gameObject(), byDefaultUnlock, unlockParticles.get());
}

void Maker::startSteamer(GameObject*) {}

// Stage 2 shows upgradeImage[2] and gives 3 copies a cycle. A stage outside the list keeps the
// current sprite but still changes the batch size.
void Maker::applyUpgradeStage(int stage) {
    unlockNumber = stage;
    if (stage >= 0 && stage < static_cast<int>(upgradeImage.size()))
        if (auto* img = getComponent<Image>()) img->sprite = upgradeImage[static_cast<size_t>(stage)];
    copiesToMake = stage + 1;
}

bool Maker::startMakeCycle(int instantSeconds, int makeSeconds) {
    if (isWorking) return false;
    // The boost is read once here, so switching it on mid-cycle shortens only the next one: with 1
    // and 5 seconds, a running cycle keeps its 5.
    timeToMake = instantMaking ? instantSeconds : makeSeconds;
    isWorking = true;
    Ref<Maker> self(this);
    auto done = [self] {
        if (!self) return;
        // Cleared before makeProducts, so an override may start the next cycle from there.
        self->isWorking = false;
        if (self->timer) self->timer->setActive(false);
        self->makeProducts();
    };
    GameObject* t = timer.get();
    Image* ring = t && t->childCount() > 0 ? t->child(0)->getComponent<Image>() : nullptr;
    if (t) t->setActive(true);
    if (ring) {
        ring->setFillAmount(0.0f);
        cycleTween_ = engine().tweens().fill(*ring, 1.0f, static_cast<float>(timeToMake)).onComplete(done);
    } else {
        // Without a ring the machine's own transform keeps the time.
        cycleTween_ = engine().tweens().scale(transform(), transform().localScale, static_cast<float>(timeToMake)).onComplete(done);
    }
    return true;
}

void Maker::makeProducts() {
    for (int i = 0; i < copiesToMake; ++i) {
        GameObject* copy = makeCopy();
        if (!copy) return;
        if (makerManager) makerManager->sendReadyToServeItemOnPosition(copy);
    }
}

GameObject* Maker::makeCopy() {
    ReadyToServeItems* tpl = readyToServeItem.get();
    if (!tpl || !tpl->gameObject()) return nullptr;
    GameObject* copy = engine().instantiate(*tpl->gameObject(), tpl->gameObject()->parent());
    copy->setActive(true);
    return copy;
}

void Maker::visitFields(FieldVisitor& v) {
    v.field("makerManager", makerManager);
    v.field("readyToServeItem", readyToServeItem);
    v.field("timer", timer);
    v.field("unlockParticles", unlockParticles);
    v.field("upgradeImage", upgradeImage);
    v.field("isWorking", isWorking);
    v.field("isClickable", isClickable);
    v.field("isLocked", isLocked);
    v.field("instantMaking", instantMaking);
    v.field("byDefaultUnlock", byDefaultUnlock);
    v.field("copiesToMake", copiesToMake);
    v.field("unlockNumber", unlockNumber);
    v.field("timeToMake", timeToMake);
}

} // namespace qf
