// Base of every machine: its product template, countdown, batch size, boosts and unlock rule.
#pragma once

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TapHandler.h"
#include "engine/Tween.h"

#include <vector>

namespace qf {

class GameObject;
class MakerManager;
class ReadyToServeItems;

class Maker : public Component, public TapHandler {
    QF_COMPONENT(Maker)
public:
    Maker();
    ~Maker() override;

    Ref<MakerManager> makerManager;
    // The product copied at the end of a cycle.
    Ref<ReadyToServeItems> readyToServeItem;
    // Countdown display: its first child's image fills from 0 to 1 over a cycle.
    Ref<GameObject> timer;
    Ref<GameObject> unlockParticles;
    std::vector<SpritePtr> upgradeImage;
    bool isWorking = false;
    bool isClickable = false;
    bool isLocked = false;
    // Instant-cook boost.
    bool instantMaking = false;
    bool byDefaultUnlock = false;
    // Copies made per cycle.
    int copiesToMake = 1;
    // The machine's upgrade stage, read at job start.
    int unlockNumber = 0;
    // Seconds a cycle takes.
    int timeToMake = 0;

    // Virtual operations, in slot order. The tap does nothing in the base.
    void onPointerClick() override;
    virtual void startMaker();
    // Hands the auto-serve boost to the product template, if it still exists.
    virtual void autoServePowerUpisActive();
    virtual void upgradeItem();
    virtual void stopGame();
    virtual void resumeGame();
    // Second entry of the tap, for bindings that call it by hand; does what the tap does.
    virtual void onItemTap();
    virtual void DoActiveItems();
    // Restaurant 5's chicken steamers take a raw chicken here; nothing in the base.
    virtual void startSteamer(GameObject* chicken);

    // Shared parts of a restaurant's cycle.
    // The stage read at job start: the stage sprite and stage + 1 copies a cycle.
    void applyUpgradeStage(int stage);
    // One cycle: nothing while working; otherwise instantSeconds under the boost, else
    // makeSeconds, with the ring filling, then the batch. Returns whether it started.
    bool startMakeCycle(int instantSeconds, int makeSeconds);
    // The batch: copiesToMake copies of the template handed one by one to the machine manager.
    virtual void makeProducts();
    // A copy of the template under the template's parent, shown.
    GameObject* makeCopy();

    void visitFields(FieldVisitor& v) override;

private:
    TweenHandle cycleTween_;
};

} // namespace qf
