// The level screen of a map scene: the target screen, the upgrade windows and every other map dialog.
#pragma once

#include "engine/Assets.h"
#include "shell/UI.h"
#include "state/JobTargets.h"

#include <string>
#include <vector>

namespace qf {

class Button;
class LevelAndUpgradeManager;
class UpgradeItems;

class UpgradesAndLevelUI : public UI, public JobTargets {
    QF_COMPONENT(UpgradesAndLevelUI)
public:
    UpgradesAndLevelUI();
    ~UpgradesAndLevelUI() override;

    Ref<LevelAndUpgradeManager> levelAndUpgradeManager;

    // ---- Target screen.
    Ref<GameObject> targetScreen; // its parent is the dimming backdrop
    std::vector<Ref<Image>> levelCounterStars; // each star's first child is the lit image
    std::vector<Ref<Image>> keysOnLevelTarget;
    Ref<Image> fillerOfLevelCounter;
    Ref<Text> textForLevelNumber;
    Ref<Image> sideTarget;
    std::vector<SpritePtr> sideTargetImages;
    Ref<Image> targetImage;
    std::vector<SpritePtr> targetedIcons; // [0] coins, [1] dishes, [2] thumbs up
    Ref<Text> targetText;
    Ref<Image> timer;
    Ref<Text> notificationText;
    Ref<GameObject> captionForShowTarget;
    Ref<GameObject> upgradeButton; // its first child carries the badge
    Ref<GameObject> playButton;
    Ref<GameObject> placeOfPlayButton;
    std::string sceneNameToLoad;
    // levelNumber, subLevelNumber and the targets come from JobTargets.
    int sideTargetNumber = 0;
    int gamePlayNumber = 0;
    std::string targetTextForNotification;
    std::string timerTextForNotification;

    // ---- Upgrade windows and dialogs.
    std::vector<Ref<GameObject>> upgradeWindows; // by restaurant index
    Ref<GameObject> upgradeItemDialogue;
    Ref<Text> nameOfUpgrade;
    Ref<GameObject> quatityInformationPart;
    std::vector<Ref<Image>> quantityImageOfDialogue;
    std::vector<Ref<Text>> textQuantityOfDialogue;
    Ref<GameObject> advantageInformationPart;
    std::vector<Ref<Image>> advatageImageOfDialogue;
    std::vector<Ref<Text>> textAdvantageOfDialogue;
    Ref<GameObject> dialogueInformationPart;
    std::vector<Ref<Text>> textOfInformation;
    Ref<GameObject> outOfCurrencyDialogue;
    Ref<GameObject> upgradeItemForRequest;
    int totalCoins = 0;
    int upgradeReqCoins = 0;
    int okStatus = 0;
    bool shouldParentOff = false;

    // ---- Other dialogs.
    Ref<GameObject> infoDialogue;
    Ref<Text> infoDialogueText;
    Ref<GameObject> getEnergyButton;
    Ref<GameObject> noJobAvaiableDialogue;
    Ref<GameObject> giftInformationDialogue;
    Ref<Image> iconOfGiftInfo;
    std::vector<SpritePtr> giftInfoIcons;
    std::vector<Ref<Image>> giftKeysAndLetter;
    std::vector<SpritePtr> giftKeysAndLetterIcons;
    Ref<Text> requiredKeysTextForGiftInfo;
    Ref<Text> totalKeysForGiftInfol;
    Ref<GameObject> spinWheelDialogue;
    Ref<GameObject> missionAndAchievmentDialogue;
    Ref<GameObject> increaseDeliveryCupCake;
    Ref<GameObject> deliverCupCake;
    Ref<Image> fillerOfCupCakeDelivery;
    Ref<Button> increaseDeliveryOFCupCakeButton;
    Ref<Text> cupCakeText;
    Ref<GameObject> comingUpDialogue;
    Ref<GameObject> nextWorldButton;
    Ref<GameObject> event1Dialogue;
    Ref<GameObject> eventRewardDialogue;
    std::vector<Ref<Text>> newEateryText;

    // Text colours of the information texts: affordable and short.
    static constexpr Color priceColour{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Color shortColour{0.82f, 0.12f, 0.12f, 1.0f};

    // The once-only notices of a map start.
    void start() override;
    void update() override;

    // ---- Target screen.
    void showTargetScreen() override;
    void hideTargetScreen() override;
    void commonDataOfTargetScreen();
    void clickOnPlayButtonOfTargetScreen();
    void clickOnShowTargetContent();
    void clickOnCrossButtonOfDialogue(GameObject* dialogue);

    // ---- Upgrade windows.
    void openUpgradeWindow();
    void clickOnUpgradeButton(int gpNumber);
    void clickOnContineuButton();
    void clickOnItemForUpgrade(GameObject* upgradedItem);
    void commonInformationForUpgradedItem();
    void clickOnBuyUpgradeButton();
    void clickOnCrossButtonOfUpgradeDialogue();
    void clickOnBuyUpgradeFromOutOfCurrencyButton();
    void closeDialogueOfUpgradeDialogue(GameObject* dialogue);
    void upgradeClickedItem();
    bool isAnyRecommendationAvailable();

    // ---- Dialogs.
    void ShowWhyLevelCantOpen(int requiredKeys, bool isLevel);
    void ShowWhyLevelCantOpenAssetBundle();
    void showEnergyLowMsg();
    void showLevelNotInBuild(int level);
    void clickOnGetEnergyButton();
    void showInformationDialogue();
    void clickOnCupCakeMaker();
    void showNoJobAvailableDialogue();
    void clickOnOkbuttonOfFindJob();
    void giftInformationsShow(int requiredKeys);
    void letterGiftInformationsShow(int requiredKeys);
    void clickOnSpinButton();
    void clickOnAchievmentButton();
    void clickOnUpgradeCupCakeMaker();
    void clickOnIncreaseDeliveryCupCake();
    void clickOnInstantCupCakeDelivery();
    void clickOnComingUpBoard();
    void clickOnEvent1Button();
    void clickOnPlayEvent1Button();
    void clickOnPlayEventButton(int eventNumber);
    void clickOnBackFromEventButton();
    void clickOnBacktToLevelMap();
    void clickOnCollectRewardOfEvent();
    void goToMainMenu();
    void moveToLevelScene(const std::string& SceneName);
    void perFormActionAgainstLoadAssetBundle(int actionNumber) override;
    void updateKeys();
    void give10KEys();

    // The entry whose dialog is open, or null.
    UpgradeItems* requestedItem() const;

    void visitFields(FieldVisitor& v) override;

private:
    void openInfo(const std::string& message);
    void gateInformation(int required, int held, size_t icon);
    // A buy or collect button acts once per opening of its dialog: the dialog counts as
    // closing from the first tap until it is hidden.
    bool isClosing(const GameObject* dialogue) const;
    void markClosing(GameObject* dialogue);
    void loadThroughMap(const std::string& sceneName);
    int keysHeld() const;
    std::string selectedEventName() const;

    std::vector<Ref<GameObject>> closing_;
};

} // namespace qf
