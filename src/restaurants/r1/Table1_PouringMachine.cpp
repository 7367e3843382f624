/*
 * Runs one pour as a chain of tweens, each started when the one before completes: move to the
 * glass, tilt, fill, tilt back. fillGlass takes the request, startPour runs the stream, the timer
 * ring and the glass's fill layer side by side, and glassIsFull marks the glass and turns the
 * machine upright. isWorking stays set until that last turn ends, so the machine handles one glass
 * at a time.
 */
#include "restaurants/r1/Table1_PouringMachine.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Tween.h"
#include "kitchen/UpgradeStage.h"
#include "restaurants/r1/Table1_Glass.h"
#include "shell/SoundManager.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_PouringMachine);

namespace {

// The ring is the Image on the timer's first child; the result is null without a timer, child or
// Image, so callers test it.
Image* ringOf(GameObject* timer) {
    return timer && timer->childCount() > 0 ? timer->child(0)->getComponent<Image>() : nullptr;
}

} // namespace

Table1_PouringMachine::Table1_PouringMachine() = default;
Table1_PouringMachine::~Table1_PouringMachine() = default;

std::string_view Table1_PouringMachine::stageKey() const { return {}; }
float Table1_PouringMachine::tiltDegrees() const { return 0.0f; }
int Table1_PouringMachine::workingSeconds() const { return 0; }
void Table1_PouringMachine::reportGlassFilled() {}

void Table1_PouringMachine::upgradeItem() {
    unlockNumber = UpgradeStage::read(stageKey());
    if (auto* image = getComponent<Image>())
        if (SpritePtr look = UpgradeStage::pick(upgradeImage, unlockNumber)) image->sprite = look;
    // A stray stored stage takes the nearest stage's frames, as the machine's look does.
    const std::vector<SpritePtr>* stages[] = {&spriteOf0Pouring, &spriteOf1Pouring, &spriteOf2Pouring};
    const std::vector<SpritePtr>& frames = *stages[UpgradeStage::index(unlockNumber, 3)];
    // Overwrites in place and appends past the end, so entries beyond a shorter stage list stay as
    // they were.
    for (size_t i = 0; i < frames.size(); ++i) {
        if (i < spriteOfPouring.size()) spriteOfPouring[i] = frames[i];
        else spriteOfPouring.push_back(frames[i]);
    }
}

void Table1_PouringMachine::autoServePowerUpisActive() {}

void Table1_PouringMachine::setTime() { timeToMake = instantMaking ? 1 : workingSeconds(); }

void Table1_PouringMachine::fillGlass(Table1_Glass* glass) {
    if (!glass || isWorking || glass->isFilled) return;
    if (SoundManager::_instance) SoundManager::_instance->pouringSound(1.0f);
    // Set before the first tween starts, so a request arriving during the move is already dropped.
    isWorking = true;
    // The time is fixed here for the whole pour. With 5 working seconds the machine is busy for
    // 0.3 + 0.1 + 5 + 0.1 = 5.5 seconds.
    setTime();
    TweenManager& tweens = engine().tweens();
    // A trip home still under way gives way to the new glass.
    tweens.kill(&transform());
    // The callbacks run later, when machine or glass may be gone, so they hold Refs and test them
    // instead of using raw pointers.
    Ref<Table1_PouringMachine> self(this);
    Ref<Table1_Glass> target(glass);
    const Vec2 to = glass->positionOfJug ? glass->positionOfJug->transform().position() : transform().position();
    tweens.move(transform(), to, moveSeconds).onComplete([self, target] {
        if (!self) return;
        self->engine().tweens().rotate(self->transform(), self->tiltDegrees(), tiltSeconds).onComplete([self, target] {
            if (self) self->startPour(target);
        });
    });
}

void Table1_PouringMachine::startPour(Ref<Table1_Glass> glass) {
    // Stops an earlier stream routine first, so two never swap frames on the same image.
    if (fillCoutine) stopCoroutine(fillCoutine);
    fillCoutine = startCoroutine(startPouring());
    if (pouringImages) pouringImages->setActive(true);
    TweenManager& tweens = engine().tweens();
    const float seconds = static_cast<float>(timeToMake);
    if (GameObject* t = timer.get()) {
        Ref<GameObject> timerRef(t);
        if (Image* ring = ringOf(t)) ring->setFillAmount(0.0f);
        t->setActive(true);
        tweens.scale(t->transform(), 0.8f, 0.2f).onComplete([timerRef] {
            if (timerRef) timerRef->engine().tweens().scale(timerRef->transform(), 0.7f, 0.2f);
        });
        if (Image* ring = ringOf(t)) {
            tweens.fill(*ring, 1.0f, seconds).onComplete([timerRef] {
                if (!timerRef) return;
                timerRef->engine().tweens().scale(timerRef->transform(), 0.7f, 0.1f).onComplete([timerRef] {
                    if (timerRef) timerRef->setActive(false);
                });
            });
        }
    }
    Ref<Table1_PouringMachine> self(this);
    auto full = [self, glass] {
        if (self) self->glassIsFull(glass);
    };
    // This tween is the clock of the pour: its end, not the ring's, calls glassIsFull.
    if (Image* layer = glass ? glass->fillLayer() : nullptr) tweens.fill(*layer, 1.0f, seconds).onComplete(full);
    // A glass without a fill layer still takes the working time.
    else tweens.rotate(transform(), tiltDegrees(), seconds).onComplete(full);
}

void Table1_PouringMachine::glassIsFull(Ref<Table1_Glass> glass) {
    if (pouringImages) pouringImages->setActive(false);
    if (fillCoutine) stopCoroutine(fillCoutine);
    if (glass) {
        // Set before serveOrderAuto, so the glass already counts as full when it is served.
        glass->isFilled = true;
        glass->serveOrderAuto();
    }
    Ref<Table1_PouringMachine> self(this);
    engine().tweens().rotate(transform(), 0.0f, tiltSeconds).onComplete([self] {
        if (!self) return;
        // Cleared before the report, because a next glass requested from there would be dropped by
        // fillGlass while isWorking is set.
        self->isWorking = false;
        self->reportGlassFilled();
    });
}

void Table1_PouringMachine::placePotOnOriginalPlace() {
    TweenManager& tweens = engine().tweens();
    // Ends a tween still running on the transform, so two moves don't compete; without
    // originalPosition the machine just stays where it is.
    tweens.kill(&transform());
    if (originalPosition) tweens.move(transform(), originalPosition->transform().position(), moveSeconds);
}

Routine Table1_PouringMachine::startPouring() {
    Image* stream = pouringImages ? pouringImages->getComponent<Image>() : nullptr;
    Ref<Image> streamRef(stream);
    // The XOR flips 0 to 1 and 1 to 0. The loop has no end of its own, so fillCoutine must be
    // stopped from outside.
    for (size_t frame = 0;; frame ^= 1) {
        if (streamRef && frame < spriteOfPouring.size()) streamRef->sprite = spriteOfPouring[frame];
        co_await WaitForSeconds{frameSeconds};
    }
}

void Table1_PouringMachine::visitFields(FieldVisitor& v) {
    Maker::visitFields(v);
    v.field("originalPosition", originalPosition);
    v.field("pouringImages", pouringImages);
    v.field("spriteOfPouring", spriteOfPouring);
    v.field("spriteOf0Pouring", spriteOf0Pouring);
    v.field("spriteOf1Pouring", spriteOf1Pouring);
    v.field("spriteOf2Pouring", spriteOf2Pouring);
}

} // namespace qf
