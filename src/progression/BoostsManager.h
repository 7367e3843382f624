// The boost manager of a host screen: buy and information dialogs, and the boosts used up when a job starts.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace qf {

class Boosts;
class GameObject;
class Image;
class Text;
class UI;

// The host is the map's target screen or the kitchen's pause dialog; its controller's
// hideTargetScreen and showTargetScreen hide and show it around the dialogs.
class BoostsManager : public Component {
    QF_COMPONENT(BoostsManager)
public:
    BoostsManager();
    ~BoostsManager() override;

    Ref<UI> ui;
    // Indexed by power-up number: no angry, no burn, instant cook, double coins, auto serve.
    std::vector<Ref<Boosts>> boosts;
    Ref<GameObject> bootsDialogue;
    Ref<GameObject> dialogueInformationPart;
    Ref<GameObject> dialogueInformation;
    Ref<GameObject> moreGemsRequiredObject;
    Ref<Boosts> boostedItem;
    Ref<GameObject> buyGemsButton;
    Ref<GameObject> buyBoostButton;
    Ref<GameObject> getFreeButton;
    // One icon per power-up number, shown while the boost is in use.
    std::vector<Ref<Image>> powerUpImages;
    Ref<Text> textForStatment;
    Ref<Text> textOfInformation;
    Ref<Text> informationOfunlockItem;
    Ref<Text> priceText;
    int boostsReqCoins = 0;
    int moreGemsRequired = 0;
    // 1: the offer can be taken (or the information dialog); 2: gems are missing.
    int okStatus = 0;
    bool shouldTargetScreenShow = false;
    int boostNumberSelected = 0;
    // The icon slots in the kitchen, and which of them are taken.
    std::vector<Ref<GameObject>> positions;
    std::vector<bool> positionStatus;

    void updateBoosts();
    void updateBoosterText();
    // Badges for a job written "level-job".
    void showRecomendBoost(const std::string& levelNumber);
    void clickOnBoosts(Boosts* boost, bool isFirstTry);
    void showInformation(const std::string& unlockReqString);
    void clickOnOkButton();
    void clickOnCrossButtonOfBoost();
    void clickOnCrossButtn(GameObject* dialogue);
    void increaseBoostNumber();
    // For each flagged boost, in power-up order: clears the flag, takes one from the stock
    // and switches the boost on.
    void activeAnyPowerUpAvailable();
    void activePowerUp(int powerUpNumber);

    // True while the buy dialog's offer waits for its one confirm.
    bool offerOpen() const { return offerOpen_; }

    void awake() override;
    void visitFields(FieldVisitor& v) override;

private:
    void open(GameObject* dialogue);
    bool offerOpen_ = false;
};

} // namespace qf
