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

void Stove::setTimes() {}
void Stove::upgradeItems() {}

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

float Stove::cookedFadeTime(float cookTime) { return std::max(0.0f, cookTime - 1.0f); }

void Stove::trackTween(TweenHandle h) {
    // Finished handles read dead; drop them so the list stays short.
    std::erase_if(chainTweens_, [](const TweenHandle& t) { return !t.isActive(); });
    chainTweens_.push_back(h);
}

void Stove::killChainTweens() {
    std::vector<TweenHandle> live;
    live.swap(chainTweens_);
    for (TweenHandle& h : live) h.kill(false);
}

void Stove::startCookChain(GameObject* item, StoveManager* manager) {
    if (!item) return;
    setTimes();
    if (SoundManager::_instance) SoundManager::_instance->grillingSound(1.0f);
    const uint64_t chain = ++chainId_;
    chainManager_ = manager;
    itemOnStove = item;
    isFree = false;
    if (auto* ci = item->getComponent<CookingItem>()) ci->occupiesStove = this;
    const Vec2 place = positionOfItem ? positionOfItem->transform().position() : item->transform().position();
    item->setParent(gameObject(), true);
    item->transform().setPosition(place);
    GameObject* t = timer.get();
    GameObject* ringObject = firstChild(t);
    if (t) {
        // The timer is drawn over the item.
        if (t->parent() == gameObject()) t->setAsLastSibling();
        setSprite(t, counterImages, 0);
        setSprite(ringObject, counterChildImages, 0);
        if (Image* ring = imageOf(ringObject)) ring->setFillAmount(0.0f);
    }
    item->transform().localScale = {scaleOfItem, scaleOfItem};
    if (t) t->setActive(true);

    // Cook countdown: the ring fills while the raw image gives way to the cooked one.
    TweenManager& tweens = engine().tweens();
    countdown(timeOfStoveForCook, chain, &Stove::onCooked);
    if (Image* raw = imageOf(item)) trackTween(tweens.fade(*raw, 0.0f, timeOfStoveForCook));
    if (Image* cooked = imageOf(firstChild(item))) trackTween(tweens.fade(*cooked, 1.0f, cookedFadeTime(timeOfStoveForCook)));
    setShown(smoke, 0, true);
    setShown(smoke, 1, false);
}

void Stove::onCooked() {
    hasDoneCook = true;
    if (timer) timer->setActive(false);
    playTutorial();
    if (SoundManager::_instance) SoundManager::_instance->itemCookSound(1.0f);
    if (GameObject* item = itemOnStove.get()) {
        if (auto* ci = item->getComponent<CookingItem>()) ci->isCooked = true;
        if (auto* anim = item->getComponent<Animation>()) anim->play();
    }
    if (isTutorialLevel || noBurnMode) return;
    startBurnCountdown();
}

void Stove::startBurnCountdown() {
    GameObject* t = timer.get();
    if (t) {
        setSprite(t, counterImages, 1);
        setSprite(firstChild(t), counterChildImages, 1);
        if (Image* ring = imageOf(firstChild(t))) ring->setFillAmount(0.0f);
        t->setActive(true);
    }
    countdown(timeOfStoveForBurn, chainId_, &Stove::onBurnt);
}

void Stove::countdown(float seconds, uint64_t chain, void (Stove::*then)()) {
    Ref<Stove> self(this);
    auto onEnd = [self, chain, then] {
        if (self && self->chainId_ == chain) (self.get()->*then)();
    };
    TweenManager& tweens = engine().tweens();
    if (Image* ring = imageOf(firstChild(timer.get()))) {
        trackTween(tweens.fill(*ring, 1.0f, seconds).onComplete(onEnd));
    } else if (GameObject* item = itemOnStove.get()) {
        // A stove without a ring still counts down: a still scale tween on the item keeps time.
        trackTween(tweens.scale(item->transform(), item->transform().localScale, seconds).onComplete(onEnd));
    }
}

void Stove::onBurnt() {
    GameObject* item = itemOnStove.get();
    if (!item) return;
    if (timer) timer->setActive(false);
    setShown(smoke, 1, true);
    setShown(smoke, 0, false);
    auto* ci = item->getComponent<CookingItem>();
    if (ci) setSprite(firstChild(item), ci->imagesTransforamtion, 2);
    if (ci) {
        ci->isCooked = false;
        ci->isBurnt = true;
    }
    foodBurnt();
    const int burn = GameEconomy::instance ? GameEconomy::instance->burnStatusNumber : 2;
    if (StoveManager* m = chainManager_.get()) m->itemIsBurnt(burn);
}

void Stove::visitFields(FieldVisitor& v) {
    v.field("itemOnStove", itemOnStove);
    v.field("timer", timer);
    v.field("lockOfStove", lockOfStove);
    v.field("smoke", smoke);
    v.field("unlockParticles", unlockParticles);
    v.field("positionOfItem", positionOfItem);
    v.field("counterImages", counterImages);
    v.field("counterChildImages", counterChildImages);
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
