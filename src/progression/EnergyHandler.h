// Energy on the map: the first-run gift, the real-time refill, the buy-energy dialog and the video reward.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "progression/RealTimeCountdown.h"

#include <cstdint>

namespace qf {

class Button;
class GameObject;
class Image;
class Text;
class UpgradesAndLevelUI;

// One energy comes back per refill interval up to the maximum, also while the game is closed.
// "LifeRestoreStatus" counts the energies restored since the reference time, so the time away
// is paid once.
class EnergyHandler : public Component {
    QF_COMPONENT(EnergyHandler)
public:
    EnergyHandler();
    ~EnergyHandler() override;

    Ref<UpgradesAndLevelUI> ui;
    Ref<GameObject> energyBuyDialogue;
    Ref<Button> buyButtonOfBuyEnergy;
    Ref<GameObject> watchVideoButton;
    Ref<Image> energyForShowOnBar;
    Ref<Text> textForEnergy;
    Ref<Text> energyBuyInfo;
    Ref<Text> textForEnergyRefillTimer;
    Ref<Text> fullEnergyText;
    // Whole minutes from the reference time to the last resume.
    int minDiffForAddingEnergytime = 0;
    int gemsPerEnergy = 0;
    int64_t diffMiliSecondsForAddingEnergy = 0;
    int priceOfEnerygies = 0;
    // Minutes per energy.
    int energyRefillTimer = 0;
    // The maximum energy, also the first-run gift.
    int energyBuyAndAdd = 0;
    // The refill countdown: minutes and seconds, stamps and the tick routine.
    RealTimeCountdown countdown;

    // The first-run gift, then the resume.
    void awake() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onDestroy() override;

    void calculateEnergy();
    void saveEnergyValuesOnApllicationQuit();
    void showEnergy();
    void calculateTimerForRefillEnergy();
    void showEnergyOnScreen();
    void addLives(int energies);
    void energyISFull();
    void setFullEnergy();
    void coomonthingsOnEnergyTimerUp();
    void clickOnBuyEnergyDialogue();
    void clickOnBuyEnergyButton();
    void clickOnCrossOfDialogues(GameObject* dialogue);
    void rewardOnRewardedVideo();

    // The refill interval in use: below 1 counts as 1.
    int refillInterval();

    void visitFields(FieldVisitor& v) override;

private:
    int balance() const;
    void setRestored(int count);
    int restored() const;
    void minuteStep();

    int minuteCounter_ = 0;
};

} // namespace qf
