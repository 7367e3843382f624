/*
 * Runs the cooking of one item on a stove as a chain of tweens whose completion callbacks lead
 * from cooking to cooked and on to burnt. startCookChain puts the item in place and starts the
 * chain, in a plain form or in one that pops the item and the timer in first; onCooked marks the
 * item and normally starts the burn countdown, which ends in onBurnt. A chain number, raised by
 * startCookChain and doFreeStoves, makes callbacks of an earlier chain do nothing. doFreeStoves
 * must run before the next item, because it also clears hasDoneCook, which starting a chain leaves
 * as it is.
 */
#include "kitchen/Stove.h"

#include "engine/Animation.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "kitchen/CookingItem.h"
#include "kitchen/StoveManager.h"
#include "kitchen/UnlockRule.h"
#include "progression/AchievmentAndMissionHandler.h"
#include "shell/SoundManager.h"
#include "state/GameEconomy.h"

#include <algorithm>

namespace qf {

QF_REGISTER_COMPONENT(Stove);

namespace {

Image* imageOf(GameObject* o) { return o ? o->getComponent<Image>() : nullptr; }
GameObject* firstChild(GameObject* o) { return o && o->childCount() > 0 ? o->child(0) : nullptr; }

// An index past the end of the list leaves the present sprite in place, so short or empty sprite
// lists are allowed.
void setSprite(GameObject* o, const std::vector<SpritePtr>& sprites, size_t index) {
    Image* img = imageOf(o);
    if (img && index < sprites.size()) img->sprite = sprites[index];
}

void setShown(const std::vector<Ref<GameObject>>& objects, size_t index, bool on) {
    if (index < objects.size() && objects[index]) objects[index]->setActive(on);
}

} // namespace

Stove::Stove() = default;
Stove::~Stove() = default;

void Stove::getItem(GameObject*) {}

void Stove::disableSmoke() {
    for (auto& s : smoke)
        if (s) s->setActive(false);
}

// Does nothing here; startCookChain calls it before it reads the cook and burn times.
void Stove::setTimes() {}
void Stove::upgradeItems() {}

// Lists the objects the chain's tweens run on: transform and image of the item, the timer and the
// first child of each. A tween started on some other object would run on through a pause unless
// that object is added here.
std::vector<const Object*> Stove::pauseTargets() const {
    std::vector<const Object*> out;
    auto add = [&out](GameObject* o) {
        if (!o) return;
        out.push_back(&o->transform());
        if (Image* img = imageOf(o)) out.push_back(img);
    };
    if (GameObject* item = itemOnStove.get()) {
        add(item);
        add(firstChild(item));
    }
    add(timer.get());
    add(firstChild(timer.get()));
    return out;
}

void Stove::stopGame() {
    TweenManager& tweens = engine().tweens();
    for (const Object* t : pauseTargets()) tweens.pause(t);
}

// The target list is built anew, so this reaches the tweens paused by stopGame only while the
// stove still holds the same item and timer.
void Stove::resumeGame() {
    TweenManager& tweens = engine().tweens();
    for (const Object* t : pauseTargets()) tweens.resume(t);
}

void Stove::playTutorial() {}

void Stove::DoActiveItems() {
    if (gameObject()) UnlockRule::apply(*gameObject(), byDefaultUnlock, unlockParticles.get());
}

void Stove::foodBurnt() {
    if (AchievmentAndMissionHandler::instance) AchievmentAndMissionHandler::instance->FOOD_ON_FIRE(1);
}

// Ends the chain at whatever stage it is in and makes the stove free. The item is only let go: it
// is not destroyed, and its occupiesStove still points here.
void Stove::doFreeStoves() {
    hasDoneCook = false;
    isFree = true;
    TweenManager& tweens = engine().tweens();
    // Every tween of the chain goes, wherever it runs, so no later step of it can fire.
    ++chainId_;
    killChainTweens();
    if (GameObject* t = timer.get()) {
        if (Image* ring = imageOf(firstChild(t))) tweens.kill(ring);
        tweens.kill(&t->transform());
        t->setActive(false);
    }
    disableSmoke();
    // A pop cut short can leave the timer anywhere up to 0.8, while pauseBeforeBurnt relies on it
    // resting at 0.7.
    if (timer) timer->transform().localScale = {0.7f, 0.7f};
    if (GameObject* item = itemOnStove.get()) {
        tweens.kill(&item->transform());
        if (Image* img = imageOf(item)) tweens.kill(img);
        if (GameObject* c = firstChild(item)) {
            tweens.kill(&c->transform());
            if (Image* img = imageOf(c)) tweens.kill(img);
        }
    }
    itemOnStove.reset();
    chainManager_.reset();
}

// The cooked look is complete one second before cooking ends: a cook time of 5 gives a fade of 4,
// and a time of 1 or less gives 0, not a negative duration.
float Stove::cookedFadeTime(float cookTime) { return std::max(0.0f, cookTime - 1.0f); }

void Stove::trackTween(TweenHandle h) {
    // Finished handles read dead; drop them so the list stays short.
    std::erase_if(chainTweens_, [](const TweenHandle& t) { return !t.isActive(); });
    chainTweens_.push_back(h);
}

void Stove::killChainTweens() {
    std::vector<TweenHandle> live;
    // The list is emptied before the kills, so a change to chainTweens_ during them cannot upset
    // the loop.
    live.swap(chainTweens_);
    for (TweenHandle& h : live) h.kill(false);
}

// Wraps a step so that it runs only if the stove still exists and its chain is still the one
// given. A callback made for chain 4 does nothing once doFreeStoves has raised the number to 5.
std::function<void()> Stove::guarded(uint64_t chain, void (Stove::*then)()) {
    Ref<Stove> self(this);
    return [self, chain, then] {
        if (self && self->chainId_ == chain) (self.get()->*then)();
    };
}

// Index 0 is the look while cooking and 1 the look while burning. The second child is optional,
// unlike the ring, which the other methods look for in the first child.
void Stove::showTimerSprites(size_t index) {
    GameObject* t = timer.get();
    if (!t) return;
    setSprite(t, counterImages, index);
    setSprite(firstChild(t), counterChildImages, index);
    if (t->childCount() > 1) setSprite(t->child(1), counterChild1Images, index);
}

void Stove::startCookChain(GameObject* item, StoveManager* manager) {
    if (!item) return;
    setTimes();
    if (SoundManager::_instance) SoundManager::_instance->grillingSound(1.0f);
    // The new number is taken before any tween starts, so every callback below carries it.
    const uint64_t chain = ++chainId_;
    chainManager_ = manager;
    itemOnStove = item;
    isFree = false;
    if (auto* ci = item->getComponent<CookingItem>()) ci->occupiesStove = this;
    // The place is read before the item gets its new parent and is set again afterwards. Without a
    // positionOfItem the item stays where it was.
    const Vec2 place = positionOfItem ? positionOfItem->transform().position() : item->transform().position();
    item->setParent(gameObject(), true);
    item->transform().setPosition(place);
    GameObject* t = timer.get();
    if (t) {
        // The timer is drawn over the item.
        if (t->parent() == gameObject()) t->setAsLastSibling();
        showTimerSprites(0);
        if (Image* ring = imageOf(firstChild(t))) ring->setFillAmount(0.0f);
    }

    // In the plain form the ring, the fades and the smoke start at once, and the end of the ring's
    // fill calls onCooked.
    if (!cookChain.popIn) {
        item->transform().localScale = {scaleOfItem, scaleOfItem};
        if (t) t->setActive(true);
        // The ring's fill is the cook countdown.
        countdown(timeOfStoveForCook, chain, &Stove::onCooked);
        startCooking();
        return;
    }
    TweenManager& tweens = engine().tweens();
    Ref<Stove> self(this);
    Ref<GameObject> cookingItem(item);
    // The item grows to 1.1 and settles at scaleOfItem, 0.1 each way, so cooking starts 0.2 after
    // the item is placed. The inner step tests the item too, since it may be gone by then.
    trackTween(tweens.scale(item->transform(), 1.1f, 0.1f).onComplete([self, chain, cookingItem] {
        if (!self || self->chainId_ != chain || !cookingItem) return;
        self->trackTween(self->engine()
                             .tweens()
                             .scale(cookingItem->transform(), self->scaleOfItem, 0.1f)
                             .onComplete(self->guarded(chain, &Stove::popTimerIn)));
    }));
}

// Cooking starts together with the timer's pop, not after it. The ring therefore starts 0.4 late
// (0.2 up to 0.8, 0.2 back to 0.7) and cannot tell when cooking ends; the fade of the raw image
// does that, or a plain delay if the item has no image.
void Stove::popTimerIn() {
    GameObject* item = itemOnStove.get();
    if (!item) return;
    const uint64_t chain = chainId_;
    TweenManager& tweens = engine().tweens();
    if (GameObject* t = timer.get()) {
        t->setActive(true);
        Ref<Stove> self(this);
        Ref<GameObject> timerObject(t);
        trackTween(tweens.scale(t->transform(), 0.8f, 0.2f).onComplete([self, chain, timerObject] {
            if (!self || self->chainId_ != chain || !timerObject) return;
            self->trackTween(self->engine()
                                 .tweens()
                                 .scale(timerObject->transform(), 0.7f, 0.2f)
                                 .onComplete(self->guarded(chain, &Stove::fillRingForShow)));
        }));
    }
    startCooking();
    // Cooked when the raw look is gone.
    Image* raw = imageOf(item);
    if (raw) trackTween(tweens.fade(*raw, 0.0f, timeOfStoveForCook).onComplete(guarded(chain, &Stove::onCooked)));
    else after(&item->transform(), timeOfStoveForCook, chain, &Stove::onCooked);
}

void Stove::fillRingForShow() {
    // With a short cook time the food may be cooked already, and the ring then counts the burn.
    if (hasDoneCook) return;
    if (Image* ring = imageOf(firstChild(timer.get()))) trackTween(engine().tweens().fill(*ring, 1.0f, timeOfStoveForCook));
}

// The item's own image is the raw look and its first child's image the cooked one. The raw look
// fades out over the whole cook time while the cooked one fades in.
void Stove::startCooking() {
    GameObject* item = itemOnStove.get();
    if (!item) return;
    TweenManager& tweens = engine().tweens();
    // In the plain form the raw look's fade is only for show; in the popped form popTimerIn
    // starts it with the end of cooking attached.
    if (!cookChain.popIn)
        if (Image* raw = imageOf(item)) trackTween(tweens.fade(*raw, 0.0f, timeOfStoveForCook));
    if (Image* cooked = imageOf(firstChild(item))) trackTween(tweens.fade(*cooked, 1.0f, cookedFadeTime(timeOfStoveForCook)));
    // Smoke 0 belongs to cooking and smoke 1 to burnt food; onBurnt swaps them.
    setShown(smoke, 0, true);
    setShown(smoke, 1, false);
}

void Stove::onCooked() {
    hasDoneCook = true;
    if (timer) {
        timer->setActive(false);
        // The ring filled for show only; it must not run on into the burn countdown.
        if (cookChain.popIn)
            if (Image* ring = imageOf(firstChild(timer.get()))) engine().tweens().kill(ring);
    }
    playTutorial();
    if (SoundManager::_instance) SoundManager::_instance->itemCookSound(1.0f);
    if (GameObject* item = itemOnStove.get()) {
        if (auto* ci = item->getComponent<CookingItem>()) ci->isCooked = true;
        if (auto* anim = item->getComponent<Animation>()) anim->play();
    }
    // Here the chain ends with the food cooked and the timer hidden, and the item waits until the
    // stove is freed.
    if (isTutorialLevel || noBurnMode) return;
    startBurnCountdown();
}

void Stove::startBurnCountdown() {
    GameObject* t = timer.get();
    if (t) {
        showTimerSprites(1);
        // The cooking fill left the ring at or near 1; the burn fill also runs to 1, so it has to
        // start from empty to show anything.
        if (Image* ring = imageOf(firstChild(t))) ring->setFillAmount(0.0f);
        t->setActive(true);
    }
    // With a burn time of 6 and a pause of 0.5 the food burns 6.5 after it is cooked, the ring
    // standing full for the last 0.5.
    countdown(timeOfStoveForBurn, chainId_, cookChain.pauseBeforeBurnt > 0.0f ? &Stove::pauseBeforeBurnt : &Stove::onBurnt);
}

void Stove::pauseBeforeBurnt() {
    // The timer already stands at 0.7: its scale tween to 0.7 is the pause.
    Transform* target = timer ? &timer->transform() : itemOnStove ? &itemOnStove->transform() : nullptr;
    if (!target) return;
    if (timer) {
        trackTween(engine().tweens().scale(*target, 0.7f, cookChain.pauseBeforeBurnt).onComplete(guarded(chainId_, &Stove::onBurnt)));
        return;
    }
    after(target, cookChain.pauseBeforeBurnt, chainId_, &Stove::onBurnt);
}

// Calls the step after the given time, using the ring's fill as the clock. With neither a ring nor
// an item nothing is started and the step does not come.
void Stove::countdown(float seconds, uint64_t chain, void (Stove::*then)()) {
    TweenManager& tweens = engine().tweens();
    if (Image* ring = imageOf(firstChild(timer.get()))) {
        trackTween(tweens.fill(*ring, 1.0f, seconds).onComplete(guarded(chain, then)));
    } else if (GameObject* item = itemOnStove.get()) {
        // A stove without a ring still counts down.
        after(&item->transform(), seconds, chain, then);
    }
}

// A delay made from a scale tween to the scale the target already has, so nothing visibly changes.
// Being a tween on the item or timer, it pauses with stopGame and is killed with the chain.
void Stove::after(Transform* target, float seconds, uint64_t chain, void (Stove::*then)()) {
    if (!target) return;
    trackTween(engine().tweens().scale(*target, target->localScale, seconds).onComplete(guarded(chain, then)));
}

// The stove stays occupied: itemOnStove and isFree are left alone until doFreeStoves runs.
void Stove::onBurnt() {
    if (timer) timer->setActive(false);
    GameObject* item = itemOnStove.get();
    if (!item) return;
    setShown(smoke, 1, true);
    setShown(smoke, 0, false);
    auto* ci = item->getComponent<CookingItem>();
    // Sprite 2 is the burnt look, put on the child because the raw image has faded out by now.
    if (ci) setSprite(firstChild(item), ci->imagesTransforamtion, 2);
    if (ci) {
        // The two flags exclude each other, so burnt food no longer counts as cooked.
        ci->isCooked = false;
        ci->isBurnt = true;
    }
    foodBurnt();
    const int burn = GameEconomy::instance ? GameEconomy::instance->burnStatusNumber : 2;
    if (StoveManager* m = chainManager_.get()) m->itemIsBurnt(burn);
}

// The chain's own state (cookChain, chainId_, chainTweens_, chainManager_) is not listed, so a
// visitor does not see it.
void Stove::visitFields(FieldVisitor& v) {
    v.field("itemOnStove", itemOnStove);
    v.field("timer", timer);
    v.field("lockOfStove", lockOfStove);
    v.field("smoke", smoke);
    v.field("unlockParticles", unlockParticles);
    v.field("positionOfItem", positionOfItem);
    v.field("counterImages", counterImages);
    v.field("counterChildImages", counterChildImages);
    v.field("counterChild1Images", counterChild1Images);
    v.field("isLocked", isLocked);
    v.field("byDefaultUnlock", byDefaultUnlock);
    v.field("hasDoneCook", hasDoneCook);
    v.field("isFree", isFree);
    v.field("noBurnMode", noBurnMode);
    v.field("isInstantCook", isInstantCook);
    v.field("isTutorialLevel", isTutorialLevel);
    v.field("unlockedNumber", unlockedNumber);
    v.field("timeOfStoveForCook", timeOfStoveForCook);
    v.field("timeOfStoveForBurn", timeOfStoveForBurn);
    v.field("scaleOfItem", scaleOfItem);
}

} // namespace qf
