// The play scene's screen controller: top bar, the kitchen's dialogs and their freeze, back key, in-level loading.
#pragma once

#include "engine/Assets.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "shell/UI.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qf {

class Button;
class Combo;
class GameComplete;
class GameObject;
class Image;
class SceneLoadOperation;
class Table;
class TargetedScript;
class Text;
class TimerOrCustomer;

// Every kitchen dialog freezes the game (time scale 0) once its opening pop has completed;
// every way out sets the time scale back to 1 before its closing pop.
class UiMAnager : public UI {
    QF_COMPONENT(UiMAnager)
public:
    UiMAnager();
    ~UiMAnager() override;

    Ref<Table> table;
    Ref<GameObject> pauseDialogue;
    Ref<GameObject> loading;
    Ref<GameObject> rateDialogue;
    Ref<GameObject> warningDialogue;
    Ref<GameObject> secondChanceDialogue;
    // The top bar.
    Ref<GameObject> gamePlayUI;
    Ref<GameObject> buyDazllerDialogue;
    Ref<TargetedScript> targetedScript;
    Ref<TimerOrCustomer> timerOrCustomer;
    Ref<GameComplete> gameComplete;
    Ref<Combo> combo;
    Ref<Image> fillLoadingImage;
    // Warning dialogs offered in this job.
    int warningDialogueCounter = 0;
    Ref<Text> warningdialogueText;
    Ref<Text> warningHeading;
    Ref<Text> levelNumberOnPauseDialogue;
    Ref<Text> loadingProgessNumber;
    Ref<Text> secondChanceText;
    Ref<Text> totalNumberOfSecondChance;
    Ref<Text> totalNumberOfAvailableExtraCustomerOrSeconds;
    Ref<Image> imageOfAlertDialogue;
    Ref<Image> imageOfSecondChanceIcon;
    // [0] time mode, [1] customer mode.
    std::vector<SpritePtr> iconOfAlertDialogue;
    // By side target - 1.
    std::vector<SpritePtr> iconOfSecondChanceDialogue;
    // Usable from the moment the clock starts.
    Ref<Button> pauseButton;
    // A warning purchase is under way.
    bool isWarningDialogueClicked = false;
    // The pause or exit dialog is open; blocks the back key.
    bool isEscapedPressed = false;
    // The game's store page, for the rate dialog's like button.
    std::string rateUsAddress;

    // Forwarding to the combo, the target display and the clock.
    int adComboCoins(int coins);
    int getComboCoins();
    void setTotalTarget(int task, int target, int sideTarget);
    void updateTargetedBar(int value);
    void setTargetIconAndTextForCustomerOrTime(int iconNumber, int total);
    void runClock();
    void stopTimer();
    void descreaseCustomerCounter();
    void addSecondsTime();
    void decreaseCustomer(int customers = 4);
    void timeEndOfLevel();
    void failLevel();
    void completeLevel();
    void activePowerUp(int number) override;
    void enableTopUI();
    void disableTopUI();
    void showGemsAndCoins();
    void buyCandies();

    // Dialogs.
    void showDialogue(GameObject* dialogue) override;
    void clickOnCrossOfDialogues(GameObject* dialogue) override;
    void openShopDialogue(GameObject* lastOpenDialogue) override;
    void clickOnCrossButtonOfShop() override;
    void hideTargetScreen() override;
    void showTargetScreen() override;
    void updateTextsOfDialogues();

    // Buttons.
    void clickOnPauseButton();
    void clickOnContineuButton(GameObject* dialogue);
    void clickOnExitButton();
    void clickOnYesEnergyButton();
    void buyDazzler(int price);

    // End-of-job offers and the rate request.
    void showWarningDialogue();
    void clickOnBuyButtonOfWarningDialogue();
    void clickOnNoButtonOfWarningDialogues(GameObject* dialogue);
    void showSecondChanceDialogue(int sideTargetIndex);
    void clickOnBuyButtonOfSecondChanceDialogue();
    void callRateDialogue();
    void clickOnLikeButton();
    void clickOnDontLikeButton();
    void clickOnNotNow();
    void commonThingsOnRateDialogue();

    // The in-level loading screen.
    void loadScene(const std::string& sceneName);
    // The loading screen's percent: the progress (0 to 1) as a whole number and " %".
    static std::string loadingPercentText(float progress);
    Routine loadAsync(std::string sceneName);
    Routine showTips();

    // The back key as pressed in this frame, in place of the base step.
    void update() override;
    void visitFields(FieldVisitor& v) override;

    // The clock was counting when the open kitchen dialog froze the game.
    bool clockWasRunningAtOpen() const { return clockRunningAtOpen_; }

private:
    // Remembers whether the clock counts, so a close resumes only a clock that ran.
    void noteClockAtOpen();
    void resumeClockIfItRan();
    void finishWarningPurchase();
    void finishSecondChancePurchase();
    // The freeze at the end of a kitchen pop, dropped when a way out came first.
    std::function<void()> freezeLater();
    // Time scale back to 1, cancelling every freeze still on its way.
    void unfreeze();

    RoutineHandle tipsCoroutine_;
    std::shared_ptr<const SceneLoadOperation> loadOperation_;
    bool clockRunningAtOpen_ = false;
    bool secondChanceBuying_ = false;
    bool candyPackBought_ = false;
    uint64_t freezeGeneration_ = 0;
};

} // namespace qf
