/*
 * Runs short scripts through a ScriptRunner on a live Engine and checks the return code, the
 * output stream, read as one JSON object per line, and the messages on the error stream. A fake
 * host steps the engine one fixed frame at a time, records screenshots and hands over whatever
 * events a test has queued. Runs made through the fixture share one engine and host, so
 * preferences and the frame count carry over from one run to the next, while both streams are
 * emptied first. The tests of saved preferences reopen the store after the run, so that they read
 * what was committed.
 */
#include "app/ScriptRunner.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/WallClock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace qf {
namespace {

using ojson = nlohmann::ordered_json;

class FakeHost : public ScriptHost {
public:
    explicit FakeHost(Engine& e) : engine(e) {}
    void frame() override {
        // Stepping by the runner's own constant keeps frames and engine time in agreement: 1.5
        // seconds come to 90 frames.
        engine.step(ScriptRunner::frameSeconds);
        ++frames;
    }
    bool screenshot(const std::filesystem::path& file, ojson& info, std::string& error) override {
        // Only the last path component decides, so a script can provoke the failure in whatever
        // directory it names. The failing branch records no shot and leaves info alone.
        if (file.filename() == "fail.png") {
            error = "cannot write " + file.string();
            return false;
        }
        shots.push_back(file.string());
        // Fields put into info become part of the command's result, which is how a script can say
        // "expect width == 1920".
        info["width"] = 1920;
        return true;
    }
    // The exchange leaves pending empty, so an event is delivered to one command's result and not
    // repeated in the next.
    Events takeEvents() override { return std::exchange(pending, {}); }

    Engine& engine;
    int frames = 0;
    std::vector<std::string> shots;
    Events pending;
};

class ScriptRunnerTest : public ::testing::Test {
protected:
    ScriptRunnerTest() : host(engine) {}

    int run(const std::string& text) {
        Script s = Script::parse(text);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns int.
        EXPECT_TRUE(s.ok()) << (s.ok() ? "" : s.errors().front());
        out.str("");
        err.str("");
        ScriptRunner r(engine, host, out, err, "test.qfs");
        return r.run(s);
    }
    std::vector<ojson> lines() const {
        std::vector<ojson> v;
        std::istringstream in(out.str());
        // parse throws on a line that is not JSON, so stray text on the output stream fails the
        // test.
        for (std::string l; std::getline(in, l);) v.push_back(ojson::parse(l));
        return v;
    }

    // The order matters: host keeps a reference to engine, so engine must be built before it and
    // destroyed after it.
    Engine engine;
    FakeHost host;
    std::ostringstream out, err;
};

TEST_F(ScriptRunnerTest, TapsAdvanceAndExpectOnTheDemoScene) {
    int rc = run("scene Demo\n"
                 "tap Canvas/Tap Button\n"
                 "advance 1.5\n"
                 "print Canvas/Label\n"
                 "expect text == \"Tapped 1 time\"\n"
                 "expect components.Text.fontSize == 48\n");
    EXPECT_EQ(rc, 0) << err.str();
    auto l = lines();
    // Each command writes one result line, so an index is the command's position from zero: l[4]
    // is the first expect.
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0]["line"], 1);
    EXPECT_EQ(l[0]["scene"], "Demo");
    EXPECT_EQ(l[1]["hit"], "Canvas/Tap Button");
    EXPECT_EQ(l[2]["frames"], 90);
    EXPECT_DOUBLE_EQ(l[2]["time"].get<double>(), 2.0 / 60.0 + 1.5); // the load and the tap ran a frame each
    EXPECT_EQ(l[4]["ok"], true);
    EXPECT_EQ(l[4]["actual"], "Tapped 1 time");
    EXPECT_EQ(host.frames, 92);
}

TEST_F(ScriptRunnerTest, AFailedExpectFailsTheRunButTheScriptGoesOn) {
    int rc = run("scene Demo\nprint Canvas/Label\nexpect text == Wrong\nexpect text == \"Not tapped yet\"\n");
    EXPECT_EQ(rc, 1);
    auto l = lines();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[2]["ok"], false);
    EXPECT_EQ(l[2]["why"], "'text' is \"Not tapped yet\"");
    EXPECT_EQ(l[3]["ok"], true);
    EXPECT_NE(err.str().find("test.qfs:3: expect text == Wrong did not hold"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("1 of 2 expects did not hold"), std::string::npos);
}

TEST_F(ScriptRunnerTest, ABadPathOrSceneStopsTheScriptNamingTheLine) {
    struct Case {
        std::string script;
        std::string says;
    };
    const Case cases[] = {
        {"scene Demo\ntap Canvas/Nothing Here\nframes 5\n", "test.qfs:2: no object at 'Canvas/Nothing Here'"},
        {"scene Demo\nprint Canvas/Label/Deeper\nframes 5\n", "test.qfs:2: no object at 'Canvas/Label/Deeper'"},
        {"scene Demo\nscene Nowhere\nframes 5\n", "test.qfs:2: no scene named 'Nowhere'"},
        {"scene Demo\nscreenshot out/fail.png\nframes 5\n", "test.qfs:2: cannot write out/fail.png"},
    };
    for (const auto& c : cases) {
        // The host outlives the loop's passes, so its count has to start again for each script.
        host.frames = 0;
        EXPECT_EQ(run(c.script), 1) << c.script;
        auto l = lines();
        ASSERT_EQ(l.size(), 2u) << c.script; // nothing after the failing line ran
        EXPECT_TRUE(l[1].contains("error"));
        // The single frame is the scene load's; had "frames 5" run as well, the count would be 6.
        EXPECT_EQ(host.frames, 1);
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    }
}

TEST(ScriptRunnerBrokenScene, ABrokenSceneFileIsAnErrorNamingTheLine) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("qf-broken-" + std::to_string(::getpid()));
    fs::create_directories(dir / "scenes");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the engine reads it.
    std::ofstream(dir / "scenes" / "Broken.json") << "{\"objects\": [{\"name\": \"A\", \"components\": [{\"class\": \"NoSuchClass\"}]}]}";
    EngineConfig cfg;
    cfg.dataDir = dir;
    Engine engine(std::move(cfg));
    FakeHost host(engine);
    std::ostringstream out, err;
    ScriptRunner r(engine, host, out, err, "b.qfs");
    EXPECT_EQ(r.run(Script::parse("scene Broken\nframes 1\n")), 1);
    EXPECT_NE(err.str().find("b.qfs:1: scene 'Broken' did not load"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("NoSuchClass"), std::string::npos) << err.str();
    fs::remove_all(dir);
}

TEST_F(ScriptRunnerTest, PrefsAreSavedWhenTheRunEnds) {
    // The key is quoted because it contains blanks and a value follows it. The expect reads the
    // "int" field of the result of pref get.
    EXPECT_EQ(run("pref set int Coins 250\npref set string \"Selected Scene Name\" \"Table 1\"\npref get Coins\nexpect int == 250\n"), 0)
        << err.str();
    engine.prefs().reopen(); // a restart keeps what was committed
    EXPECT_EQ(engine.prefs().getInt("Coins"), 250);
    EXPECT_EQ(engine.prefs().getString("Selected Scene Name"), "Table 1");
}

TEST_F(ScriptRunnerTest, QuitEndsTheScript) {
    EXPECT_EQ(run("pref set int A 1\nquit\npref set int B 1\n"), 0);
    // Quit writes a result line of its own, so two lines mean that the third command never ran.
    EXPECT_EQ(lines().size(), 2u);
    engine.prefs().reopen();
    EXPECT_EQ(engine.prefs().getInt("A"), 1);
    EXPECT_FALSE(engine.prefs().hasKey("B"));
}

TEST_F(ScriptRunnerTest, TheWallClockMovesOnlyWhenTold) {
    // Sixty frames are a second of engine time, yet the clock stays at 1000 + 500 = 1500. The
    // advance by 0 changes nothing and only yields a fresh clock result for the last expect to
    // read.
    EXPECT_EQ(run("clock set 1000\nclock advance 500\nexpect clockMs == 1500\nframes 60\nclock advance 0\nexpect clockMs == 1500\n"), 0)
        << err.str();
    engine.setClock(WallClock::system());
    EXPECT_EQ(run("clock set 5\n"), 1);
    EXPECT_NE(err.str().find("real one"), std::string::npos);
}

TEST_F(ScriptRunnerTest, ResultsCarryWhatTheGameLoggedOpenedOrAskedFor) {
    host.pending.logs = {"ignored: before the first command"};
    EXPECT_EQ(run("frames 1\n"), 0);
    EXPECT_FALSE(lines()[0].contains("log"));

    // Adds a log line, a link and a quit request after each base frame. The counter has already
    // gone up by then, so the first entry is "frame 1".
    struct LoggingHost : FakeHost {
        using FakeHost::FakeHost;
        void frame() override {
            FakeHost::frame();
            pending.logs.push_back("frame " + std::to_string(frames));
            pending.links.push_back("https://example.invalid/");
            pending.quitRequested = true;
        }
    } logging(engine);
    Script s = Script::parse("frames 2\nexpect log.length == 2\nexpect quitRequested\n");
    out.str("");
    // The run helper is tied to the fixture's own host, so this runner is built by hand.
    ScriptRunner r(engine, logging, out, err, "test.qfs");
    EXPECT_EQ(r.run(s), 0) << out.str();
    auto l = lines();
    EXPECT_EQ(l[0]["log"][1], "frame 2");
    EXPECT_EQ(l[0]["links"].size(), 2u);
}

TEST_F(ScriptRunnerTest, FindTreeTimescaleAndScreenshots) {
    // With the time scale at 0, advance must still end, so it cannot wait for scaled time. The
    // bound on time is 0.1 rather than 0 because the scene load has already run a frame of 1/60
    // second.
    EXPECT_EQ(run("scene Demo\n"
                  "find Caption\nexpect count == 2\nexpect paths.0 == \"Canvas/Tap Button/Caption\"\n"
                  "tree\nexpect roots.0.children.length == 9\nexpect objects == 12\n"
                  "timescale 0\nadvance 1\nexpect time < 0.1\nexpect unscaledTime > 1\n"
                  "screenshot shots/a.png\nexpect width == 1920\n"
                  "pause\nexpect paused\nresume\nexpect paused == false\n"),
              0)
        << err.str() << out.str();
    EXPECT_EQ(host.shots, std::vector<std::string>{"shots/a.png"});
}

} // namespace
} // namespace qf
