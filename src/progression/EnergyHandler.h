// Energy on the map: the first-run gift, the bar's balance and the buy-energy dialog.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstdint>

namespace qf {

class Button;
class GameObject;
class Image;
class Text;
class UpgradesAndLevelUI;

// For now the balance and the dialog; the real-time refill and the purchase come later.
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
    int minForCountDown = 0;
    int secForCountDown = 0;
    int minDiffForAddingEnergytime = 0;
    int gemsPerEnergy = 0;
    int64_t currentMiliSeconds = 0;
    int64_t storedMiliSeconds = 0;
    int64_t diffMiliSecondsForAddingEnergy = 0;
    int priceOfEnerygies = 0;
    int energyRefillTimer = 0;
    int energyBuyAndAdd = 0;

    // The first-run gift, then the bar.
    void awake() override;

    void calculateEnergy();
    void showEnergy();
    void showEnergyOnScreen();
    void addLives(int energies);
    void clickOnBuyEnergyDialogue();
    void clickOnCrossOfDialogues(GameObject* dialogue);
    void rewardOnRewardedVideo();

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
