// The map scenes' operations that scene buttons may be bound to.
#include "progression/EnergyHandler.h"
#include "progression/LevelAndUpgradeManager.h"
#include "progression/LevelManager.h"
#include "progression/UpgradesAndLevelUI.h"
#include "shell/SceneActions.h"

namespace qf {

namespace {

// The shape every handler is wrapped in before it is added: the target component by reference,
// then the arguments of the binding, of which the handlers here read a number, an object or a
// text.
template <class T>
using Action = std::function<void(T&, const ActionArgs&)>;

using LUI = UpgradesAndLevelUI;

// For operations without a parameter, so the binding's arguments are ignored. The member pointer
// is captured by value, which keeps the stored handler valid after this function returns.
void addUI(SceneActions& a, const char* name, void (LUI::*op)()) {
    a.add<LUI>(name, Action<LUI>([op](LUI& ui, const ActionArgs&) { (ui.*op)(); }));
}

// The binding's number is passed on unchanged, so a scene that binds one of these names has to
// supply the value the method expects.
void addUIInt(SceneActions& a, const char* name, void (LUI::*op)(int)) {
    a.add<LUI>(name, Action<LUI>([op](LUI& ui, const ActionArgs& x) { (ui.*op)(x.number); }));
}

// The object comes from the binding and is handed over as it stands, with no null test at this
// point.
void addUIObject(SceneActions& a, const char* name, void (LUI::*op)(GameObject*)) {
    a.add<LUI>(name, Action<LUI>([op](LUI& ui, const ActionArgs& x) { (ui.*op)(x.object); }));
}

// Initialising this constant runs the lambda during static initialisation, so no other code has to
// call it. The strings are the names that scenes bind to: renaming a method must leave its string
// alone, odd spelling included.
const bool registered = [] {
    SceneActions& a = SceneActions::get();
    addUI(a, "clickOnPlayButtonOfTargetScreen", &LUI::clickOnPlayButtonOfTargetScreen);
    addUI(a, "clickOnShowTargetContent", &LUI::clickOnShowTargetContent);
    // The dialog to close arrives as the binding's object, so this one name can serve several
    // dialogs.
    addUIObject(a, "clickOnCrossButtonOfDialogue", &LUI::clickOnCrossButtonOfDialogue);
    addUI(a, "openUpgradeWindow", &LUI::openUpgradeWindow);
    addUIInt(a, "clickOnUpgradeButton", &LUI::clickOnUpgradeButton);
    addUI(a, "clickOnContineuButton", &LUI::clickOnContineuButton);
    addUI(a, "clickOnBuyUpgradeButton", &LUI::clickOnBuyUpgradeButton);
    addUI(a, "clickOnCrossButtonOfUpgradeDialogue", &LUI::clickOnCrossButtonOfUpgradeDialogue);
    addUI(a, "clickOnBuyUpgradeFromOutOfCurrencyButton", &LUI::clickOnBuyUpgradeFromOutOfCurrencyButton);
    addUIObject(a, "closeDialogueOfUpgradeDialogue", &LUI::closeDialogueOfUpgradeDialogue);
    addUI(a, "clickOnGetEnergyButton", &LUI::clickOnGetEnergyButton);
    addUI(a, "clickOnCupCakeMaker", &LUI::clickOnCupCakeMaker);
    addUI(a, "clickOnOkbuttonOfFindJob", &LUI::clickOnOkbuttonOfFindJob);
    addUIInt(a, "giftInformationsShow", &LUI::giftInformationsShow);
    addUIInt(a, "letterGiftInformationsShow", &LUI::letterGiftInformationsShow);
    addUI(a, "clickOnSpinButton", &LUI::clickOnSpinButton);
    addUI(a, "clickOnAchievmentButton", &LUI::clickOnAchievmentButton);
    addUI(a, "clickOnUpgradeCupCakeMaker", &LUI::clickOnUpgradeCupCakeMaker);
    addUI(a, "clickOnIncreaseDeliveryCupCake", &LUI::clickOnIncreaseDeliveryCupCake);
    addUI(a, "clickOnInstantCupCakeDelivery", &LUI::clickOnInstantCupCakeDelivery);
    addUI(a, "clickOnComingUpBoard", &LUI::clickOnComingUpBoard);
    addUI(a, "clickOnEvent1Button", &LUI::clickOnEvent1Button);
    addUI(a, "clickOnPlayEvent1Button", &LUI::clickOnPlayEvent1Button);
    addUIInt(a, "clickOnPlayEventButton", &LUI::clickOnPlayEventButton);
    addUI(a, "clickOnBackFromEventButton", &LUI::clickOnBackFromEventButton);
    addUI(a, "clickOnBacktToLevelMap", &LUI::clickOnBacktToLevelMap);
    addUI(a, "clickOnCollectRewardOfEvent", &LUI::clickOnCollectRewardOfEvent);
    addUI(a, "goToMainMenu", &LUI::goToMainMenu);
    // Written out because it is the one operation here that reads the binding's text, and none of
    // the helpers passes that on.
    a.add<LUI>("moveToLevelScene", Action<LUI>([](LUI& ui, const ActionArgs& x) { ui.moveToLevelScene(x.text); }));
    addUI(a, "updateKeys", &LUI::updateKeys);
    // give10KEys is deliberately not offered to scenes: it would hand out keys for nothing.

    a.add<LevelAndUpgradeManager>("updateLettersGiftStatus", Action<LevelAndUpgradeManager>([](LevelAndUpgradeManager& m, const ActionArgs&) {
                                      m.updateLettersGiftStatus();
                                  }));
    // The type given to add decides which component the handler receives, so these act on the
    // managers and not on the level screen.
    a.add<LevelAndUpgradeManager>("upgradeAllITemStatus", Action<LevelAndUpgradeManager>([](LevelAndUpgradeManager& m, const ActionArgs&) {
                                      m.upgradeAllITemStatus();
                                  }));
    // The scroll position is bound in hundredths: a binding of 25 reaches levelScroll as 0.25.
    a.add<LevelManager>("levelScroll", Action<LevelManager>([](LevelManager& m, const ActionArgs& x) {
                            m.levelScroll(static_cast<float>(x.number) / 100.0f);
                        }));
    a.add<LevelManager>("addCoins", Action<LevelManager>([](LevelManager& m, const ActionArgs& x) { m.addCoins(x.number); }));
    a.add<EnergyHandler>("clickOnBuyEnergyDialogue",
                         Action<EnergyHandler>([](EnergyHandler& e, const ActionArgs&) { e.clickOnBuyEnergyDialogue(); }));
    a.add<EnergyHandler>("clickOnCrossOfDialogues",
                         Action<EnergyHandler>([](EnergyHandler& e, const ActionArgs& x) { e.clickOnCrossOfDialogues(x.object); }));
    // The value is never read; it only gives the constant something to be initialised with.
    return true;
}();

} // namespace

} // namespace qf
