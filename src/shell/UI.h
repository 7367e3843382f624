// The dialog base of the screen controllers: dialog pop, shop hand-back, coin and gem bars, back key.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace qf {

class BoostsManager;
class GameObject;
class Image;
class Text;

// A dialog is a panel whose parent object is its backdrop: both show and hide together.
class UI : public Component {
    QF_COMPONENT(UI)
public:
    UI();
    ~UI() override;

    Ref<BoostsManager> boostManager;
    Ref<GameObject> exitDialogue;
    Ref<GameObject> shopDialogue;
    Ref<GameObject> lastDialogueOpened;
    std::vector<std::string> Tips;
    Ref<Text> tipsText;
    std::vector<Ref<Image>> coinsForShowOnBar;
    std::vector<Ref<Image>> gemsForShowOnBar;
    std::vector<Ref<Text>> textForCoins;
    std::vector<Ref<Text>> textForGems;
    // The back key opened the exit dialog and it has not been closed since.
    bool isEscapPressed = false;

    // Virtual operations, in slot order.
    virtual void clickOnGetFreeCoins();
    virtual void perFormActionAgainstLoadAssetBundle(int actionNumber);
    virtual void clickOnPlayOn();
    virtual void clickOnCrossOfDialogues(GameObject* dialogue);
    virtual void clickOnHomeButton();
    virtual void openShopDialogue(GameObject* lastOpenDialogue);
    virtual void clickOnCrossButtonOfShop();
    virtual void activePowerUp(int powerUpNumber);
    virtual void showDialogue(GameObject* dialogue);
    virtual void hideTargetScreen();
    virtual void showTargetScreen();

    void showCoins();
    void showGems();
    void updateBoosterText();
    void activeAnyPowerUpAvailable();
    void rewardOnRewardedVideo();
    void clickOnShopButton();
    void clickOnLinkButtons(const std::string& address);
    void clickOnPrivacyButton();
    void clickOnQuitButton();

    void update() override;
    void visitFields(FieldVisitor& v) override;

    // Scales to peak and back to 1 in two tweens of seconds each, then runs done.
    static void popScale(GameObject* target, float peak, float seconds, std::function<void()> done = {});
    // A dialog and its backdrop (its parent) on or off together; null does nothing.
    static void showWithParent(GameObject* dialogue);
    static void hideWithParent(GameObject* dialogue);

protected:
    // The shared back-key step: a held key opens the exit dialog once.
    void backKeyStep();
    // However the exit dialog was closed, the back key works again once it is hidden.
    void releaseBackKeyWhenExitClosed();
};

} // namespace qf
