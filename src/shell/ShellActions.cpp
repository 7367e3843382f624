// The shell's operations that scene buttons may be bound to.
#include "shell/MainMenu.h"
#include "shell/MainMenuUI.h"
#include "shell/NotificationsHandler.h"
#include "shell/SceneActions.h"
#include "shell/SceneButton.h"
#include "shell/UI.h"

namespace qf {

namespace {

// Gives each lambda the exact std::function type that SceneActions::add expects for its component
// class.
template <class T>
using Action = std::function<void(T&, const ActionArgs&)>;

// The lambda runs while this constant is initialized, so the table is filled during static
// initialization without a call from elsewhere. The bool carries no information; it only gives the
// lambda a reason to run. The object file must be linked into the program for that, since nothing
// refers to it by name.
const bool registered = [] {
    SceneActions& a = SceneActions::get();
    // Entries added for UI also accept classes derived from it, because the lookup tests with
    // dynamic_cast. A button aimed at a MainMenuUI can therefore use this whole group.
    a.add<UI>("clickOnGetFreeCoins", Action<UI>([](UI& ui, const ActionArgs&) { ui.clickOnGetFreeCoins(); }));
    // The call is virtual: for a MainMenuUI target, number 1 reaches its override and loads the
    // Table 6 map.
    a.add<UI>("perFormActionAgainstLoadAssetBundle",
              Action<UI>([](UI& ui, const ActionArgs& x) { ui.perFormActionAgainstLoadAssetBundle(x.number); }));
    a.add<UI>("clickOnPlayOn", Action<UI>([](UI& ui, const ActionArgs&) { ui.clickOnPlayOn(); }));
    // The object comes from the binding and is null when none was given, so it is passed on as a
    // pointer.
    a.add<UI>("clickOnCrossOfDialogues", Action<UI>([](UI& ui, const ActionArgs& x) { ui.clickOnCrossOfDialogues(x.object); }));
    a.add<UI>("clickOnHomeButton", Action<UI>([](UI& ui, const ActionArgs&) { ui.clickOnHomeButton(); }));
    a.add<UI>("openShopDialogue", Action<UI>([](UI& ui, const ActionArgs& x) { ui.openShopDialogue(x.object); }));
    a.add<UI>("clickOnCrossButtonOfShop", Action<UI>([](UI& ui, const ActionArgs&) { ui.clickOnCrossButtonOfShop(); }));
    a.add<UI>("showDialogue", Action<UI>([](UI& ui, const ActionArgs& x) { ui.showDialogue(x.object); }));
    a.add<UI>("hideTargetScreen", Action<UI>([](UI& ui, const ActionArgs&) { ui.hideTargetScreen(); }));
    a.add<UI>("showTargetScreen", Action<UI>([](UI& ui, const ActionArgs&) { ui.showTargetScreen(); }));
    a.add<UI>("rewardOnRewardedVideo", Action<UI>([](UI& ui, const ActionArgs&) { ui.rewardOnRewardedVideo(); }));
    a.add<UI>("clickOnShopButton", Action<UI>([](UI& ui, const ActionArgs&) { ui.clickOnShopButton(); }));
    a.add<UI>("clickOnLinkButtons", Action<UI>([](UI& ui, const ActionArgs& x) { ui.clickOnLinkButtons(x.text); }));
    a.add<UI>("clickOnPrivacyButton", Action<UI>([](UI& ui, const ActionArgs&) { ui.clickOnPrivacyButton(); }));
    a.add<UI>("clickOnQuitButton", Action<UI>([](UI& ui, const ActionArgs&) { ui.clickOnQuitButton(); }));

    // These need a MainMenuUI target; with a plain UI no entry accepts it, and invoke returns
    // false.
    a.add<MainMenuUI>("clickOnSettingsButton", Action<MainMenuUI>([](MainMenuUI& m, const ActionArgs&) { m.clickOnSettingsButton(); }));
    // A binding without an object is allowed here: showClickedDialogue skips the dialog and still
    // closes the fan.
    a.add<MainMenuUI>("showClickedDialogue", Action<MainMenuUI>([](MainMenuUI& m, const ActionArgs& x) { m.showClickedDialogue(x.object); }));
    a.add<MainMenuUI>("clickOnToggleSound", Action<MainMenuUI>([](MainMenuUI& m, const ActionArgs&) { m.clickOnToggleSound(); }));
    a.add<MainMenuUI>("clickOnToggleMusic", Action<MainMenuUI>([](MainMenuUI& m, const ActionArgs&) { m.clickOnToggleMusic(); }));
    a.add<MainMenuUI>("clickOnMoreApp", Action<MainMenuUI>([](MainMenuUI& m, const ActionArgs&) { m.clickOnMoreApp(); }));
    a.add<MainMenuUI>("clickOnPrivacyPolicy", Action<MainMenuUI>([](MainMenuUI& m, const ActionArgs&) { m.clickOnPrivacyPolicy(); }));

    // Only the button handlers of MainMenu are registered here. initializeThings and loadScene are
    // reached through them, after the consent flag or the scene choice has been dealt with.
    a.add<MainMenu>("clickOnAcceptButton", Action<MainMenu>([](MainMenu& m, const ActionArgs&) { m.clickOnAcceptButton(); }));
    a.add<MainMenu>("clickOnConstactSupport", Action<MainMenu>([](MainMenu& m, const ActionArgs&) { m.clickOnConstactSupport(); }));
    a.add<MainMenu>("clickOnPlayButton", Action<MainMenu>([](MainMenu& m, const ActionArgs&) { m.clickOnPlayButton(); }));

    a.add<SceneButton>("LoadScene", Action<SceneButton>([](SceneButton& s, const ActionArgs& x) { s.LoadScene(x.text); }));

    // DefaultNotification has no entry in this list, since start schedules that reminder itself.
    a.add<NotificationsHandler>("BellDailyRewNotification",
                                Action<NotificationsHandler>([](NotificationsHandler& n, const ActionArgs&) { n.BellDailyRewNotification(); }));
    a.add<NotificationsHandler>("MessageDailyRewNotification",
                                Action<NotificationsHandler>([](NotificationsHandler& n, const ActionArgs&) { n.MessageDailyRewNotification(); }));
    return true;
}();

} // namespace

} // namespace qf
