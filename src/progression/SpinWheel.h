// The reward wheel of the level map: a free spin per cooldown, paid spins, and the claim of the slot's reward.
#pragma once

#include "engine/AnimationCurve.h"
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "progression/RealTimeCountdown.h"

#include <string>
#include <vector>

namespace qf {

class Button;
class GameObject;
class Image;
class Text;
class UpgradesAndLevelUI;

class SpinWheel : public Component {
    QF_COMPONENT(SpinWheel)
public:
    SpinWheel();
    ~SpinWheel() override;

    // The map's dialog controller, which owns the wheel dialog.
    Ref<UpgradesAndLevelUI> ui;
    // One picture per slot; the number of pictures is the number of slots.
    std::vector<SpritePtr> prize_Sprites;
    // The count shown on the claim panel per slot.
    std::vector<int> rewards;
    // Element 0 shapes the spin over its 7 s (scene files hold that one curve).
    std::vector<AnimationCurve> animationCurves;
    Ref<GameObject> wheel;
    Ref<GameObject> ClaimingPanel;
    Ref<GameObject> first_time_reward_obj;
    Ref<Button> spinButton;
    Ref<Image> icon;
    Ref<Text> numberOfRewards;
    Ref<Text> textForMakerTimer;
    float anglePerItem = 0.0f;
    int randomTime = 2;
    int priceOFSpinWheel = 10;
    int itemNumber = 0;
    // The cooldown length in minutes.
    int timer = 1440;
    bool canSpin = false;
    bool isWheelStoped = true;
    Ref<Button> crossBtn;
    // The cooldown: its fields, stamps and tick routine.
    RealTimeCountdown countdown;

    void calculateTimer();
    void spinWheelValuesOnApllicationQuit();
    void makeReadySpinWheel();
    void startSpinWheelTimer();
    void Spin();
    Routine SpinTheWheel(float time, float maxAngle);
    Routine playSound();
    void openReawdDialogueForClaim();
    void AssignItemToUser();

    // The reward of a slot, added to the player's stocks; a slot outside 0 to 7 gives nothing.
    static void addReward(int slot);
    // True from a stop until its claim: a claim pays once per stop.
    bool claimPending() const { return claimPending_; }
    bool spinning() const { return spinning_; }

    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onDestroy() override;
    void visitFields(FieldVisitor& v) override;

private:
    GameObject* wheelDialogue() const;
    void closeDialogue(GameObject* dialogue);

    // What the cooldown text says while a free spin is ready, as the scene wrote it.
    std::string readyText_;
    bool claimPending_ = false;
    bool spinning_ = false;
    bool noSlotsLogged_ = false;
};

} // namespace qf
