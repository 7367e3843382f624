/*
 * Plays the menu and loading scenes from start to finish on a stepped engine and checks what a
 * player would see, hear and keep in the save. The fixture tests load a scene, step one frame so
 * it can start, then alternate taps with simulated waits and look objects up by their path from
 * the root. Preferences are the shared state: consent and the remembered scene name are stored
 * before a load when a test needs to begin past that point. The restart test builds its own
 * harnesses instead, because it needs two engines in turn over one save file.
 */
#include "ShellHarness.h"

#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "services/KorvelAds.h"
#include "shell/MainMenuUI.h"
#include "state/GameConstants.h"

#include <filesystem>
#include <unistd.h>

namespace qf::test {
namespace {

// The game's own menu and loading scenes, played through taps.
class MenuSceneTest : public ShellTest {
protected:
    // Uses EXPECT because gtest's fatal assertions only compile in functions that return void; the
    // path is printed so a renamed scene object is easy to spot.
    GameObject* at(const std::string& path) {
        GameObject* o = engine().find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    void tap(const std::string& path) {
        engine().input().tapObject(at(path));
        // One frame runs after the tap so that callers can check its effect straight away.
        step();
    }
};

TEST_F(MenuSceneTest, TheShippedScenesLoadWithEveryReferenceResolved) {
    for (const char* name : {"Main Menu", "Loading"}) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(engine().scenes().checkScene(name));
    }
}

TEST_F(MenuSceneTest, FirstStartConsentThenPlayAndTheSwitches) {
    ASSERT_TRUE(engine().scenes().loadScene("Main Menu"));
    step();
    EXPECT_TRUE(at("Canvas/Consent Backdrop/Consent Dialog")->activeInHierarchy());
    EXPECT_FALSE(at("Canvas/Play")->activeSelf());
    // Waits are simulated: 0.6 s is 36 engine steps of 1/60 s, so no real time has to pass.
    stepSeconds(0.6);
    tap("Canvas/Consent Backdrop/Consent Dialog/Accept");
    EXPECT_EQ(prefs().getInt("HasAgreedWithPrivacy"), 1);
    stepSeconds(1.7);
    EXPECT_FALSE(at("Canvas/Consent Backdrop")->activeSelf());
    EXPECT_TRUE(at("Canvas/Play")->activeSelf());
    ASSERT_NE(KorvelAds::instance, nullptr);
    EXPECT_TRUE(KorvelAds::instance->bannerShown());
    // Sound off through the fan.
    tap("Canvas/Settings");
    stepSeconds(0.4);
    tap("Canvas/Settings/Sound");
    EXPECT_EQ(prefs().getInt(GameConstants::soundStatus), 0);
    EXPECT_EQ(at("Canvas/Settings/Sound")->getComponent<Image>()->sprite->name, "sound_off");
}

TEST(MenuRestartTest, ConsentAndSoundOffSurviveARestartOnTheSameSave) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's save.
    fs::path dir = fs::temp_directory_path() / ("qf-menu-restart-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // Each call is one launch of the game: a new engine opens the same file, plays, and quits
    // before the harness is destroyed. Only the file links the two launches.
    auto run = [&](auto&& play) {
        EngineConfig c;
        c.prefs = PreferenceStore::openFile(dir / PreferenceStore::saveFileName);
        ShellHarness h(std::move(c));
        ASSERT_TRUE(h.engine().scenes().loadScene("Main Menu"));
        h.step();
        play(h);
        h.engine().applicationQuit();
    };
    auto tapOn = [](ShellHarness& h, const char* path) {
        GameObject* o = h.engine().find(path);
        ASSERT_NE(o, nullptr) << path;
        h.engine().input().tapObject(o);
        h.step();
    };
    run([&](ShellHarness& h) {
        h.stepSeconds(0.6);
        tapOn(h, "Canvas/Consent Backdrop/Consent Dialog/Accept");
        h.stepSeconds(1.7);
        tapOn(h, "Canvas/Settings");
        h.stepSeconds(0.4);
        tapOn(h, "Canvas/Settings/Sound");
    });
    run([&](ShellHarness& h) {
        EXPECT_FALSE(h.engine().find("Canvas/Consent Backdrop")->activeSelf());
        // The fallback of 1 means a lost key would read as sound on and fail, so the 0 must really
        // come from the save.
        EXPECT_EQ(h.prefs().getInt(GameConstants::soundStatus, 1), 0);
        EXPECT_EQ(h.engine().find("Canvas/Settings/Sound")->getComponent<Image>()->sprite->name, "sound_off");
        // Drops whatever the scene load played, so the check below hears only the tap.
        h.platform().played.clear();
        tapOn(h, "Canvas/Settings"); // silent now
        EXPECT_TRUE(h.platform().played.empty());
    });
    fs::remove_all(dir);
}

TEST_F(MenuSceneTest, PlayWithoutTheMapSceneReportsItAndKeepsTheMenu) {
    // Consent is stored before the load, so the scene starts without the dialog and Play can be
    // tapped.
    prefs().setInt("HasAgreedWithPrivacy", 1);
    ASSERT_TRUE(engine().scenes().loadScene("Main Menu"));
    step();
    stepSeconds(1.1);
    if (engine().scenes().hasScene("Level Map From Table 1 to 4")) {
        // With the map in the build, Play opens it behind the loading screen.
        tap("Canvas/Play");
        stepSeconds(4.0);
        EXPECT_EQ(engine().scenes().activeSceneName(), "Level Map From Table 1 to 4");
        EXPECT_EQ(prefs().getString("SelectedSceneName"), "Level Map From Table 1 to 4");
        return;
    }
    tap("Canvas/Play");
    EXPECT_TRUE(at("Canvas/Loading Screen")->activeSelf());
    // The missing scene's name must be in the tip after 3.1 s, and the loading screen must be gone
    // after 6.2 s.
    stepSeconds(3.1);
    EXPECT_NE(at("Canvas/Loading Screen/Tip")->getComponent<Text>()->text.find("Level Map From Table 1 to 4"), std::string::npos);
    stepSeconds(3.1);
    EXPECT_FALSE(at("Canvas/Loading Screen")->activeSelf());
    EXPECT_EQ(engine().scenes().activeSceneName(), "Main Menu");
}

TEST_F(MenuSceneTest, BackKeyOpensTheExitDialogAndStayClosesIt) {
    prefs().setInt("HasAgreedWithPrivacy", 1);
    ASSERT_TRUE(engine().scenes().loadScene("Main Menu"));
    step();
    engine().input().pressBack();
    step();
    EXPECT_TRUE(at("Canvas/Exit Backdrop/Exit Dialog")->activeInHierarchy());
    stepSeconds(0.4);
    tap("Canvas/Exit Backdrop/Exit Dialog/Stay");
    stepSeconds(0.5);
    EXPECT_FALSE(at("Canvas/Exit Backdrop")->activeSelf());
    // Every binding of the scene found its operation.
    for (auto& l : platform().logs) EXPECT_EQ(l.find("ButtonAction"), std::string::npos) << l;
}

TEST_F(MenuSceneTest, TheLoadingSceneCarriesOnToTheRememberedScene) {
    // The loading scene takes its target from this preference, so it has to be set before the
    // load.
    prefs().setString(GameConstants::selectedSceneName, "Main Menu");
    ASSERT_TRUE(engine().scenes().loadScene("Loading"));
    step();
    EXPECT_FALSE(at("Loading/Tip")->getComponent<Text>()->text.empty());
    stepSeconds(2.0);
    EXPECT_EQ(engine().scenes().activeSceneName(), "Main Menu");
}

} // namespace
} // namespace qf::test
