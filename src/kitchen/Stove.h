// Base of every stove, fryer and oven: the item on it, the countdown, the lock, smoke and boosts.
#pragma once

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace qf {

class GameObject;
class StoveManager;

// How a stove's cook chain looks; its order of steps, freeing and stale-step guards are shared.
// The default is the plain form: the timer shows at once, and the ring's fill ends cooking.
struct CookChainOptions {
    // The item pops to 1.1 and settles at scaleOfItem (0.1 s each). Then, at 0.2 s, the timer
    // shows and pops to 0.8 and back to 0.7 (0.2 s each), the looks start to fade, and cooking
    // ends with the raw look's fade, at 0.2 s + the cook time. The ring fills over the cook
    // time from 0.6 s, for show, and is stopped when cooked.
    bool popIn = false;
    // Seconds between the full burn ring and the burnt step.
    float pauseBeforeBurnt = 0.0f;

    // The restaurants' form: pops, and a 0.1 s pause before burnt.
    static CookChainOptions reference() { return {true, 0.1f}; }
};

class Stove : public Component {
    QF_COMPONENT(Stove)
public:
    Stove();
    ~Stove() override;

    // The item cooking, cooked or burnt here; empty while the stove is free.
    Ref<GameObject> itemOnStove;
    // Countdown display: its own image is the frame, its first child's image the ring.
    Ref<GameObject> timer;
    Ref<GameObject> lockOfStove;
    // [0] smoke while cooking, [1] smoke of burnt food.
    std::vector<Ref<GameObject>> smoke;
    Ref<GameObject> unlockParticles;
    // Where a received item is put.
    Ref<GameObject> positionOfItem;
    // Frame and ring sprites: [0] during the cook countdown, [1] during the burn countdown.
    std::vector<SpritePtr> counterImages;
    std::vector<SpritePtr> counterChildImages;
    // Sprites of the timer's second child, same elements; left empty, that child is untouched.
    std::vector<SpritePtr> counterChild1Images;
    bool isLocked = false;
    bool byDefaultUnlock = false;
    bool hasDoneCook = false;
    bool isFree = false;
    // No-burn boost: cooked food stays cooked.
    bool noBurnMode = false;
    // Instant-cook boost: the cook time is 0.
    bool isInstantCook = false;
    // This job is the stove's burn-free level.
    bool isTutorialLevel = false;
    // Stored unlock value from which the stove opens.
    int unlockedNumber = 0;
    float timeOfStoveForCook = 0.0f;
    float timeOfStoveForBurn = 0.0f;
    float scaleOfItem = 1.0f;
    // Chosen by the restaurant's stove class, usually in its constructor.
    CookChainOptions cookChain;

    // Virtual operations, in slot order.
    // Receives a raw item; the restaurant's cook chain (see startCookChain).
    virtual void getItem(GameObject* item);
    virtual void disableSmoke();
    virtual void setTimes();
    virtual void upgradeItems();
    // Pauses and resumes the tweens of the item, its cooked image and the timer.
    virtual void stopGame();
    virtual void resumeGame();
    virtual void playTutorial();
    virtual void DoActiveItems();
    // Counts one "Food on Fire".
    virtual void foodBurnt();
    // Frees the stove; the item stays where it is for whoever freed it.
    virtual void doFreeStoves();

    // The shared cook chain a restaurant's getItem runs: receive, cook countdown, cooked,
    // burn countdown, burnt. manager gets the burn report.
    void startCookChain(GameObject* item, StoveManager* manager);
    // Seconds of the cooked image's fade-in, one second shorter than the cook countdown.
    static float cookedFadeTime(float cookTime);

    void visitFields(FieldVisitor& v) override;

protected:
    // Chain steps, run by the countdowns' completions.
    void onCooked();
    void startBurnCountdown();
    void onBurnt();
    void pauseBeforeBurnt();

private:
    // Fills the ring over seconds, then runs then while the chain is still the current one.
    void countdown(float seconds, uint64_t chain, void (Stove::*then)());
    // Runs then after seconds, by a still tween on target, while the chain is the current one.
    void after(Transform* target, float seconds, uint64_t chain, void (Stove::*then)());
    // Wraps a chain step so that it does nothing once the stove was freed or got a new item.
    std::function<void()> guarded(uint64_t chain, void (Stove::*then)());
    void showTimerSprites(size_t index);
    // The cook countdown's start: smoke and the two looks' fades.
    void startCooking();
    void popTimerIn();
    void fillRingForShow();
    void trackTween(TweenHandle h);
    void killChainTweens();
    // The eight objects whose tweens pause and resume; the item's four only while it is here.
    std::vector<const Object*> pauseTargets() const;

    Ref<StoveManager> chainManager_;
    // Tweens the cook chain started; all are killed when the stove is freed.
    std::vector<TweenHandle> chainTweens_;
    // Bumped at each receive and each freeing, so a completion of an older chain does nothing.
    uint64_t chainId_ = 0;
};

} // namespace qf
