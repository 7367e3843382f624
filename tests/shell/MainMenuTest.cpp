/*
 * Runs the main menu from its first start to the scene that Play opens. MainMenu holds back the
 * ads, the music and the Play button until consent is stored, then chooses a scene from the saved
 * progress and loads it behind a filling bar. MainMenuUI looks after the tips, the sound and music
 * switches, the settings fan and the dialogs, and the two components point at each other. Both
 * take their starting state from the prefs on the first frame, so a test must store those values
 * before it steps.
 */
#include "ShellHarness.h"

#include "engine/Button.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "services/AdsManager.h"
#include "services/KorvelAds.h"
#include "shell/MainMenu.h"
#include "shell/MainMenuUI.h"
#include "state/GameConstants.h"

namespace qf::test {
namespace {

// The menu's two components and the objects they drive, as the scene lays them out.
class MainMenuTest : public ::testing::Test, public ShellHarness {
protected:
    MainMenuTest() : ShellHarness(shellFixtureData()) {}

    // Only lays out the objects and connects the fields. The components start with the first step
    // after it, which leaves a test room to change things in between.
    void build() {
        addSound();
        canvas = make("Canvas");
        menuUI = canvas->addComponent<MainMenuUI>();
        menu = canvas->addComponent<MainMenu>();
        menu->maineMenuUI = menuUI;
        menuUI->mainMenu = menu;
        consent = makeDialog("Consent", canvas);
        menu->consentDialogue = consent;
        GameObject* loading = make("Loading Screen", canvas);
        loading->setActive(false);
        menu->loadingScreen = loading;
        fill = make("Bar", loading)->addComponent<Image>();
        fill->fillMethod = FillMethod::Horizontal;
        // Starts empty, which is also where the bar must return after a failed load.
        fill->setFillAmount(0.0f);
        menu->fillLoadingImage = fill;
        menuUI->tipsText = make("Tip", loading)->addComponent<Text>();
        menuUI->Tips = {"Tip A", "Tip B", "Tip C"};
        ads = make("Ads");
        ads->setActive(false); // as in the scene: off until consent
        // Added while the object is off, so KorvelAds does not wake and its instance stays null
        // until consent.
        ads->addComponent<KorvelAds>();
        ads->addComponent<AdsManager>();
        menu->ads = ads;
        play = make("Play", canvas);
        play->setActive(false);
        menu->playButton = play;
        // Switches.
        menuUI->sound = make("Sound Switch", canvas)->addComponent<Image>();
        menuUI->music = make("Music Switch", canvas)->addComponent<Image>();
        // Entry 0 is the picture for on and entry 1 the one for off, for both switches.
        menuUI->soundImages = {sprite("sound_on"), sprite("sound_off")};
        menuUI->musicImages = {sprite("music_on"), sprite("music_off")};
        // The fan: a hub with two buttons and their open positions.
        hub = make("Settings Hub", canvas);
        hub->transform().setPosition({800, -400});
        // The two spots lie 150 and 300 to the left of the hub, at x = 650 and x = 500, with the
        // hub itself at 800.
        for (int i = 0; i < 2; ++i) {
            GameObject* b = make("Fan " + std::to_string(i), hub);
            b->setActive(false);
            GameObject* at = make("Fan Spot " + std::to_string(i), canvas);
            at->transform().setPosition({800.0f - 150.0f * static_cast<float>(i + 1), -400});
            menuUI->buttonsPosition.push_back(at);
        }
        menuUI->settingsButtons = hub;
    }

    // Before consent there is no KorvelAds instance at all, which counts as no banner.
    bool bannerShown() const { return KorvelAds::instance && KorvelAds::instance->bannerShown(); }
    // A dialog is visible only if its backdrop, the parent, is on as well. Just this one level
    // above is looked at.
    static bool shown(GameObject* o) { return o->activeSelf() && (!o->parent() || o->parent()->activeSelf()); }

    GameObject* canvas = nullptr;
    MainMenuUI* menuUI = nullptr;
    MainMenu* menu = nullptr;
    GameObject* consent = nullptr;
    Image* fill = nullptr;
    GameObject* ads = nullptr;
    GameObject* play = nullptr;
    GameObject* hub = nullptr;
};

// Waits 5 seconds to show that no timer gets past the missing consent: Play, the ads and the music
// all stay off.
TEST_F(MainMenuTest, FirstStartShowsOnlyTheConsentDialog) {
    build();
    step();
    EXPECT_TRUE(shown(consent));
    EXPECT_EQ(takePlayed(effects()), std::vector<std::string>{"pop-up"});
    stepSeconds(5.0);
    EXPECT_NEAR(consent->transform().localScale.x, 1.0f, 1e-4);
    EXPECT_FALSE(play->activeSelf());
    EXPECT_FALSE(ads->activeSelf());
    EXPECT_EQ(KorvelAds::instance, nullptr);
    EXPECT_EQ(music()->clip, nullptr); // the menu track waits for consent
}

// The consent is stored with the tap itself, so it is kept even if the game ends during the
// closing. The start-up follows when the dialog has closed after 0.6 seconds, and Play appears one
// second after that.
TEST_F(MainMenuTest, AcceptingStoresConsentThenStartsUpAndShowsPlayOneSecondLater) {
    build();
    step();
    stepSeconds(1.0);
    menu->clickOnAcceptButton();
    EXPECT_EQ(prefs().getInt("HasAgreedWithPrivacy"), 1);
    stepSeconds(0.6);
    EXPECT_FALSE(consent->activeSelf());
    EXPECT_FALSE(consent->parent()->activeSelf());
    EXPECT_TRUE(ads->activeSelf());
    ASSERT_NE(KorvelAds::instance, nullptr);
    EXPECT_EQ(music()->clip, sounds()->mainMenuMusic);
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_GE(engine().tweens().capacity(), 10000u);
    // One frame short of the full second. The single step below then proves that Play and the
    // banner arrive in the same frame.
    stepSeconds(1.0 - frame);
    EXPECT_FALSE(play->activeSelf());
    EXPECT_FALSE(bannerShown());
    step();
    EXPECT_TRUE(play->activeSelf());
    EXPECT_TRUE(bannerShown());
    EXPECT_EQ(KorvelAds::instance->bannerPosition(), KorvelAds::BannerPosition::BottomLeft);
}

// With consent stored, the start-up happens in the very first frame, so the second before Play
// counts from there and not from the closing of a dialog.
TEST_F(MainMenuTest, LaterStartSkipsTheDialogAndShowsPlayAfterOneSecond) {
    prefs().setInt("HasAgreedWithPrivacy", 1);
    build();
    step();
    EXPECT_FALSE(consent->activeSelf());
    EXPECT_TRUE(ads->activeSelf());
    EXPECT_EQ(music()->clip, sounds()->mainMenuMusic);
    stepSeconds(1.0 - frame);
    EXPECT_FALSE(play->activeSelf());
    step();
    EXPECT_TRUE(play->activeSelf());
    EXPECT_TRUE(bannerShown());
}

TEST_F(MainMenuTest, AcceptTappedTwiceStartsUpOnce) {
    build();
    step();
    menu->clickOnAcceptButton();
    stepSeconds(0.3);
    // The dialog is still closing at 0.3 seconds and can be tapped again. A second start-up from
    // this tap would also start a second Play routine.
    menu->clickOnAcceptButton();
    stepSeconds(2.0);
    EXPECT_TRUE(play->activeSelf());
    EXPECT_EQ(engine().routines().runningCount(), 0u); // one play-button routine, finished
}

// Level 120 still belongs to the first map and 121 is the first on the later one; a missing level
// counts as low. A selected event wins over any level, so even level 300 opens "Event 1".
TEST_F(MainMenuTest, PlayRoutesByTheStoredProgress) {
    struct Case {
        const char* event; // null: absent
        int level;         // -1: absent
        const char* scene;
    };
    const Case cases[] = {
        {nullptr, -1, "Level Map From Table 1 to 4"},
        {nullptr, 120, "Level Map From Table 1 to 4"},
        {nullptr, 121, "Level Map From Table 6"},
        {"EVENT_IS_NOT_SELECTED", 300, "Level Map From Table 6"},
        {"EVENT_IS_SELECTED", 5, "Event 1"},
        {"EVENT_IS_SELECTED", 300, "Event 1"},
        {"", 0, "Event 1"}, // anything but the not-selected text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event ? c.event : "(absent)") + " / " + std::to_string(c.level));
        prefs().reopen();
        if (c.event) prefs().setString(GameConstants::isEventSelected, c.event);
        if (c.level >= 0) prefs().setInt(GameConstants::levelNumber, c.level);
        EXPECT_EQ(MainMenu::playSceneName(prefs()), c.scene);
    }
}

// The banner goes at the tap, before the loading screen has done its work, so it does not cover
// the bar.
TEST_F(MainMenuTest, PlayHidesTheBannerAndLoadsBehindTheLoadingScreen) {
    prefs().setInt("HasAgreedWithPrivacy", 1);
    prefs().setInt(GameConstants::levelNumber, 121);
    build();
    step();
    stepSeconds(1.0);
    takePlayed();
    menu->clickOnPlayButton();
    EXPECT_FALSE(bannerShown());
    EXPECT_EQ(takePlayed(effects()), std::vector<std::string>{"button"});
    EXPECT_TRUE(menu->loadingScreen->activeSelf());
    stepSeconds(3.0);
    EXPECT_EQ(prefs().getString(GameConstants::selectedSceneName), "Level Map From Table 6");
    stepSeconds(0.5);
    EXPECT_EQ(engine().scenes().activeSceneName(), "Level Map From Table 6");
    EXPECT_NE(engine().find("Map Six"), nullptr);
    // The old canvas must be gone with its scene. From here menu and the other pointers of the
    // fixture may no longer be used.
    EXPECT_EQ(engine().find("Canvas"), nullptr);
}

// The bar has two phases: three seconds that only pass time, then the real progress of the load.
// The scene name is written between the two, so the empty string read before that point shows that
// the load has not begun.
TEST_F(MainMenuTest, LoadingBarFillsOverThreeSecondsThenFollowsTheLoad) {
    build();
    step();
    menu->loadScene("Target Scene");
    // Two objects per frame stretch the small fixture scene over several frames, or there would be
    // no progress to watch.
    engine().scenes().setObjectsPerFrame(2);
    stepSeconds(1.5);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.02f);
    EXPECT_EQ(prefs().getString(GameConstants::selectedSceneName), "");
    stepSeconds(1.5 - frame);
    EXPECT_GT(fill->fillAmount(), 0.98f);
    EXPECT_EQ(prefs().getString(GameConstants::selectedSceneName), "");
    step();
    // Full, and in the same frame the load begins: the bar drops to the load's progress.
    EXPECT_EQ(prefs().getString(GameConstants::selectedSceneName), "Target Scene");
    EXPECT_LT(fill->fillAmount(), 0.2f);
    std::vector<float> seen;
    // The bar lives under the canvas and is destroyed with it, so the canvas is looked up again
    // after each step before fill is read. The limit of 200 keeps a load that hangs from running
    // the test forever.
    for (int i = 0; i < 200 && engine().find("Canvas"); ++i) {
        step();
        if (engine().find("Canvas")) seen.push_back(fill->fillAmount());
    }
    ASSERT_EQ(engine().find("Canvas"), nullptr) << "the load never finished";
    ASSERT_GE(seen.size(), 3u);
    // Each frame must move the bar forward; standing still would count as a failure too.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
    EXPECT_NE(engine().find("Arrived"), nullptr);
}

TEST_F(MainMenuTest, TipsChangeEveryTwoSecondsUntilTheSceneChanges) {
    build();
    step();
    Ref<Text> tip = menuUI->tipsText.get();
    // With a single tip the pick is certain, though a repeat cannot be seen by comparing texts.
    // The loop therefore empties the text before each frame and notes the frames that fill it
    // again.
    menuUI->Tips = {"Only tip"};
    menu->loadScene("Target Scene");
    // The load begins after 3 seconds, at frame 180. One object per frame keeps it going past
    // frame 240, where the second change is due.
    engine().scenes().setObjectsPerFrame(1);
    EXPECT_EQ(tip->text, "Only tip"); // the first tip shows at once
    std::vector<int> picks;
    for (int f = 1; f <= 8 * 60 && tip; ++f) {
        tip->text.clear();
        step();
        if (tip && !tip->text.empty()) picks.push_back(f);
    }
    EXPECT_FALSE(tip) << "the scene never changed";
    EXPECT_EQ(picks, (std::vector<int>{120, 240})); // the single tip comes again every 2 s
}

// After the three seconds of the bar the missing scene is named in the tip text and in the log.
// The report stays for about three seconds, then the loading screen closes and the menu can be
// used again.
TEST_F(MainMenuTest, MissingSceneIsReportedAndTheMenuComesBack) {
    build();
    step();
    menu->loadScene("Event 1");
    stepSeconds(3.0);
    Text* tip = menuUI->tipsText.get();
    EXPECT_NE(tip->text.find("Event 1"), std::string::npos);
    EXPECT_NE(tip->text.find("not part of this build"), std::string::npos);
    bool logged = false;
    for (auto& l : platform().logs) logged = logged || l.find("Event 1") != std::string::npos;
    EXPECT_TRUE(logged);
    // Long enough for another tip to be due. If the tips were still running, one of them would
    // have replaced the report.
    stepSeconds(2.0);
    EXPECT_EQ(tip->text.find("Tip"), std::string::npos); // the tips have stopped
    stepSeconds(1.1);
    EXPECT_FALSE(menu->loadingScreen->activeSelf());
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
    EXPECT_NE(engine().find("Canvas"), nullptr);
}

// Each switch stores its new state first and only then plays the click. Switching the sound on is
// therefore heard and switching it off is not.
TEST_F(MainMenuTest, SwitchesShowTheStoredStateAndDriveTheMusic) {
    prefs().setInt(GameConstants::soundStatus, 0);
    prefs().setInt(GameConstants::musicStatus, 0);
    build();
    music()->clip = sounds()->mainMenuMusic;
    step();
    EXPECT_EQ(menuUI->sound->sprite->name, "sound_off");
    EXPECT_EQ(menuUI->music->sprite->name, "music_off");
    // The music source is disabled, not just stopped, while its switch is off.
    EXPECT_FALSE(music()->enabled());
    menuUI->clickOnToggleSound();
    EXPECT_EQ(prefs().getInt(GameConstants::soundStatus), 1);
    EXPECT_EQ(menuUI->sound->sprite->name, "sound_on");
    EXPECT_EQ(takePlayed(effects()), std::vector<std::string>{"button"}); // switching on clicks
    menuUI->clickOnToggleSound();
    EXPECT_EQ(prefs().getInt(GameConstants::soundStatus), 0);
    EXPECT_TRUE(takePlayed(effects()).empty()); // switching off is silent
    // Turns the sound on again, because the clicks of the music switch below could not be heard
    // without it.
    menuUI->clickOnToggleSound();
    takePlayed();
    menuUI->clickOnToggleMusic();
    EXPECT_EQ(prefs().getInt(GameConstants::musicStatus), 1);
    EXPECT_EQ(menuUI->music->sprite->name, "music_on");
    EXPECT_EQ(takePlayed(), (std::vector<std::string>{"button", "menu-track"})); // the click comes first
    menuUI->clickOnToggleMusic();
    EXPECT_EQ(takePlayed(), std::vector<std::string>{"button"});
    EXPECT_FALSE(music()->enabled());
}

// The second tap comes 0.1 seconds into the opening flight and must turn the buttons round. The
// way back still takes its full 0.3 seconds from that tap, and only at its end are the buttons
// switched off.
TEST_F(MainMenuTest, SettingsFanOpensAndClosesEvenWhileFlying) {
    build();
    step();
    menuUI->clickOnSettingsButton();
    EXPECT_TRUE(menuUI->toggleSettings);
    EXPECT_TRUE(hub->child(0)->activeSelf());
    stepSeconds(0.1);
    menuUI->clickOnSettingsButton(); // still flying out
    EXPECT_FALSE(menuUI->toggleSettings);
    stepSeconds(0.3 - frame);
    EXPECT_TRUE(hub->child(1)->activeSelf());
    step();
    EXPECT_FALSE(hub->child(0)->activeSelf());
    EXPECT_FALSE(hub->child(1)->activeSelf());
    // Back on the hub itself, so the next opening starts from there.
    EXPECT_EQ(hub->child(1)->transform().position(), hub->transform().position());
}

TEST_F(MainMenuTest, FanButtonsFlyToTheirSpots) {
    build();
    step();
    menuUI->clickOnSettingsButton();
    stepSeconds(0.3);
    // Compared exactly, not nearly: the flight has to end on the spot and not just short of it.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(hub->child(i)->transform().position(), menuUI->buttonsPosition[i]->transform().position());
}

// The fan was never opened here, yet the pair of button and pop-down is heard twice. The order
// matters to the comparison, as all sounds of the call are taken at once.
TEST_F(MainMenuTest, DialogFromAClosedFanStillPlaysTheClosingSounds) {
    build();
    step();
    GameObject* about = makeDialog("About", canvas);
    takePlayed();
    menuUI->showClickedDialogue(about);
    EXPECT_EQ(takePlayed(), (std::vector<std::string>{"button", "pop-down", "button", "pop-down"}));
    EXPECT_TRUE(shown(about));
    stepSeconds(0.4);
    EXPECT_NEAR(about->transform().localScale.x, 1.0f, 1e-4);
}

// The settings dialog first closes in 0.6 seconds, and only then does the support form appear. It
// swells to 1.1 after 0.3 seconds and settles at 1.0 after another 0.3.
TEST_F(MainMenuTest, SupportFormReplacesTheSettingsDialog) {
    build();
    step();
    GameObject* settingsDialog = makeDialog("Settings", canvas);
    settingsDialog->parent()->setActive(true);
    settingsDialog->setActive(true);
    GameObject* supportParent = make("Support Backdrop", canvas);
    GameObject* support = make("Support", supportParent);
    // Only the form is off. Its own backdrop is already on, unlike that of the settings dialog,
    // which this test switches on by hand.
    support->setActive(false);
    menu->settingDialogue = settingsDialog;
    menu->contactSupport = support;
    menu->clickOnConstactSupport();
    stepSeconds(0.6);
    EXPECT_FALSE(settingsDialog->activeSelf());
    EXPECT_TRUE(settingsDialog->parent()->activeSelf()); // its backdrop stays
    EXPECT_TRUE(support->activeSelf());
    stepSeconds(0.3);
    EXPECT_NEAR(support->transform().localScale.x, 1.1f, 1e-3);
    stepSeconds(0.3);
    EXPECT_NEAR(support->transform().localScale.x, 1.0f, 1e-4);
}

// Action 1 opens the later map through the usual loading screen, so 3 seconds of the bar and the
// load itself have to pass. A number without an action, such as 7, must not even show the screen.
TEST_F(MainMenuTest, MenuActionsOpenTheEventAndTheLaterMap) {
    build();
    step();
    menuUI->perFormActionAgainstLoadAssetBundle(7); // nothing
    EXPECT_FALSE(menu->loadingScreen->activeSelf());
    menuUI->perFormActionAgainstLoadAssetBundle(1);
    EXPECT_TRUE(menu->loadingScreen->activeSelf());
    stepSeconds(3.5);
    EXPECT_EQ(engine().scenes().activeSceneName(), "Level Map From Table 6");
}

} // namespace
} // namespace qf::test
