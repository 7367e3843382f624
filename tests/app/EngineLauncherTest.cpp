/*
 * Checks that EngineLauncher can end one Engine and build the next on the same save folder within
 * one process. start() goes through createEngine, loadScene and one step, in that order; stop() or
 * restart() then ends that engine. Two things are followed across the change: preferences, which
 * must survive, and the static instance pointers, which must be cleared and then point into the
 * new engine. The last test blocks the save folder and expects an error and no engine.
 */
#include "app/EngineLauncher.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "shell/SoundManager.h"
#include "state/GameEconomy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace qf {
namespace {

namespace fs = std::filesystem;

class EngineLauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("qf-launcher-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        EngineLauncher::Settings s;
        s.saveDir = dir;
        s.capture = true;
        s.logToStderr = false;
        s.manualClock = true;
        launcher = std::make_unique<EngineLauncher>(s, nullptr);
    }
    void TearDown() override {
        // The launcher goes first, so an engine it still owns ends while its save folder exists.
        launcher.reset();
        fs::remove_all(dir);
    }

    // A failed ASSERT leaves only this helper, and the calling test carries on. The empty scene
    // name picks the start scene, which the first test finds to be "Main Menu".
    void start() {
        std::string error;
        ASSERT_TRUE(launcher->createEngine(error)) << error;
        ASSERT_TRUE(launcher->loadScene({}, error)) << error;
        launcher->engine()->step(1.0 / 60.0);
    }

    fs::path dir;
    std::unique_ptr<EngineLauncher> launcher;
};

// Each single instance the menu creates must be gone with the old engine and live in the new one.
struct Single {
    const char* name;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    // It reads the static pointer anew at each call, so one table serves before, between and after
    // the engines.
    Component* (*get)();
};
const Single singles[] = {
    {"GameEconomy", [] { return static_cast<Component*>(GameEconomy::instance); }},
    {"SoundManager", [] { return static_cast<Component*>(SoundManager::instance); }},
};

TEST_F(EngineLauncherTest, ARestartKeepsTheSaveAndBringsNewSingleInstances) {
    start();
    ASSERT_EQ(launcher->engine()->scenes().activeSceneName(), "Main Menu");
    for (const Single& s : singles) ASSERT_NE(s.get(), nullptr) << s.name;
    // Not committed yet: the quit of the restart has to write it.
    launcher->engine()->prefs().setInt("RestartProbe", 7);

    launcher->stop();
    EXPECT_EQ(launcher->engine(), nullptr);
    for (const Single& s : singles) EXPECT_EQ(s.get(), nullptr) << s.name << " outlived its engine";

    start();
    EXPECT_EQ(launcher->engine()->prefs().getInt("RestartProbe"), 7);
    for (const Single& s : singles) {
        ASSERT_NE(s.get(), nullptr) << s.name;
        // A pointer left over from the first engine would also be non-null; comparing the owning
        // engine tells the two apart.
        EXPECT_EQ(&s.get()->engine(), launcher->engine()) << s.name;
    }

    // restart() does both halves, and an asked-for scene replaces the start scene.
    launcher->engine()->prefs().setInt("RestartProbe", 8);
    std::string error;
    ASSERT_TRUE(launcher->restart("Demo", error)) << error;
    EXPECT_EQ(launcher->engine()->scenes().activeSceneName(), "Demo");
    EXPECT_EQ(launcher->engine()->prefs().getInt("RestartProbe"), 8);
    // The demo scene places neither of them, so a null pointer here shows that restart() cleared
    // those of the menu.
    for (const Single& s : singles) EXPECT_EQ(s.get(), nullptr) << s.name << " is not in the demo scene";
}

TEST_F(EngineLauncherTest, ASaveThatCannotBeReopenedLeavesNoEngine) {
    start();
    launcher->stop();
    fs::remove_all(dir);
    // A file now has the folder's name, so the directory can neither be opened nor created again.
    std::ofstream(dir) << "a file where the save directory was";
    std::string error;
    EXPECT_FALSE(launcher->restart({}, error));
    EXPECT_NE(error.find("cannot use the save directory"), std::string::npos) << error;
    EXPECT_EQ(launcher->engine(), nullptr);
    launcher->quit(); // nothing to quit; must not fail
    fs::remove(dir);
}

} // namespace
} // namespace qf
