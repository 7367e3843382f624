// A save that fails in the frame where a scene switch happens: the switch completes, and the
// writes go out with a later commit.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"

#include "support/FullDisk.h"

#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>

namespace qf {
namespace {

namespace fs = std::filesystem;


class SceneSwitchFaultTest : public ::testing::Test {
protected:
    fs::path dir = fs::path(::testing::TempDir()) / ("qf-switch-fault-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir / "data" / "scenes");
        std::ofstream(dir / "data" / "scenes" / "Old.json") << R"({"objects": [{"name": "Old Root"}]})";
        std::string objects;
        for (int i = 0; i < 600; ++i) objects += std::string(i ? "," : "") + R"({"name": "New )" + std::to_string(i) + "\"}";
        std::ofstream(dir / "data" / "scenes" / "New.json") << R"({"objects": [)" + objects + "]}";
    }
    void TearDown() override { fs::remove_all(dir); }

    std::unique_ptr<Engine> engine() {
        EngineConfig c;
        c.dataDir = dir / "data";
        c.prefs = PreferenceStore::openFile(dir / "save" / PreferenceStore::saveFileName);
        return std::make_unique<Engine>(std::move(c));
    }
};

TEST_F(SceneSwitchFaultTest, AFailedSaveAsTheLoadSwitchesStillCompletesTheSwitch) {
    auto e = engine();
    ASSERT_TRUE(e->scenes().loadScene("Old"));
    e->step(1.0 / 60);
    auto op = e->scenes().loadSceneAsync("New");
    while (op->progress() < 0.9f) e->step(1.0 / 60); // parsed and built: the next frame switches
    e->prefs().setInt("Coins", 7);
    e->prefs().setString("Big", std::string(4 << 20, 'b')); // too much for the full disk

    {
        FullDisk full(256 * 1024);
        ASSERT_TRUE(full.ok);
        // The frame's own commit fails too and says so, as any frame's would.
        EXPECT_THROW(e->step(1.0 / 60), StoreError);
    }
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(e->scenes().activeSceneName(), "New");
    EXPECT_NE(e->find("New 599"), nullptr);
    EXPECT_EQ(e->find("Old Root"), nullptr);
    EXPECT_EQ(e->prefs().pendingWrites(), 2u);
    auto& logs = static_cast<RecordingPlatform&>(e->platform()).logs;
    ASSERT_FALSE(logs.empty());
    EXPECT_NE(logs.back().find("could not be saved"), std::string::npos) << logs.back();

    // Room again: the next frame saves what was pending.
    e->step(1.0 / 60);
    EXPECT_EQ(e->prefs().pendingWrites(), 0u);
    e.reset();
    auto again = PreferenceStore::openFile(dir / "save" / PreferenceStore::saveFileName);
    EXPECT_EQ(again->getInt("Coins"), 7);
}

TEST_F(SceneSwitchFaultTest, AFailedSaveOnASwitchBetweenFramesStillSwitches) {
    auto e = engine();
    ASSERT_TRUE(e->scenes().loadScene("Old"));
    e->step(1.0 / 60);
    e->prefs().setString("Big", std::string(4 << 20, 'b'));
    {
        FullDisk full(256 * 1024);
        ASSERT_TRUE(full.ok);
        EXPECT_TRUE(e->scenes().loadScene("New"));
    }
    EXPECT_EQ(e->scenes().activeSceneName(), "New");
    EXPECT_EQ(e->find("Old Root"), nullptr);
    e->step(1.0 / 60);
    EXPECT_EQ(e->prefs().pendingWrites(), 0u);
}

} // namespace
} // namespace qf
