/*
 * Drives Application::run inside the test process and judges it by its exit code, the two captured
 * streams and the files it leaves in the save folder. Across these tests, 0 means the run
 * finished, 1 that a script stopped or an expect failed, and 2 that the run was refused before it
 * began. A script prints one JSON object per command on the output stream, which the tests parse,
 * count or compare, while complaints go to the error stream as file:line. The environment is
 * shared by the whole process, so the tests that change it put it back themselves.
 */
#include "app/Application.h"
#include "AppRunFixture.h"

#include "engine/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <sstream>

namespace qf {
namespace {

namespace fs = std::filesystem;

// The empty subclass gives these tests a suite name of their own, which the fixture builds into
// the folder name.
class ApplicationTest : public AppRunFixture {};

TEST_F(ApplicationTest, BadInputGivesOneClearMessageAndExitCodeTwo) {
    // A plain file used as a parent folder: no directory can be made at not-a-dir/sub, whatever
    // rights the test runs with.
    fs::path blocker = write("not-a-dir", "x");
    fs::path broken = write("broken.qfs", "scene Demo\njump 3\n");
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // Each row needs at least two arguments, because args[1] labels its failures.
    const std::vector<Case> cases = {
        {{"--headless", "--warp"}, "unknown option '--warp'"},
        {{"--headless", "--script", (dir / "missing.qfs").string()}, "cannot read the script"},
        {{"--headless", "--script", dir.string()}, "cannot read the script"},
        {{"--headless", "--script", broken.string(), "--save-dir", saves()}, "broken.qfs:2: unknown command 'jump'"},
        {{"--headless", "--save-dir", (blocker / "sub").string()}, "cannot use the save directory"},
        {{"--headless", "--data-dir", (dir / "nodata").string(), "--save-dir", saves()}, "data directory"},
        {{"--headless", "--scene", "Nowhere", "--save-dir", saves()}, "no scene named \"Nowhere\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args), 2) << c.args[1];
        EXPECT_NE(err.str().find(c.says), std::string::npos) << c.args[1] << " said: " << err.str();
        // The first line break must also be the last character: "a\nb\n" gives 1 against 3 and
        // fails, and so does a message without a closing line break. Empty output would pass here,
        // as both sides become npos, but the check above has already failed it.
        EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << "more than one line: " << err.str();
    }
    // A broken script reports every bad line, not only the first.
    fs::path twice = write("twice.qfs", "scene Demo\njump 3\nframes x\n");
    EXPECT_EQ(run({"--headless", "--script", twice.string()}), 2);
    EXPECT_NE(err.str().find("twice.qfs:2:"), std::string::npos);
    EXPECT_NE(err.str().find("twice.qfs:3:"), std::string::npos);
}

TEST_F(ApplicationTest, NoDisplayPointsToHeadless) {
    const char* old = std::getenv("SDL_VIDEODRIVER");
    // Copied before setenv runs, since changing the environment may invalidate the pointer getenv
    // returned.
    std::string keep = old ? old : "";
    ::setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    int rc = run({"--save-dir", saves()});
    // Put back before the checks, so that later tests see the old driver. A variable that was not
    // set is removed rather than set to an empty text, which is a different state.
    if (old)
        ::setenv("SDL_VIDEODRIVER", keep.c_str(), 1);
    else
        ::unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(rc, 2);
#if QF_WINDOW
    // This wording is expected only with the window front end built in; the exit code and the hint
    // at --headless are expected either way.
    EXPECT_NE(err.str().find("no display"), std::string::npos) << err.str();
#endif
    EXPECT_NE(err.str().find("--headless"), std::string::npos) << err.str();
}

// SDL falls back to an invisible driver when no display is there; that is no window either.
TEST_F(ApplicationTest, NoDisplayAtAllPointsToHeadless) {
    // Holds just the variables that were set, so the ones that were missing stay missing after the
    // restore.
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
        ::unsetenv(name);
    }
    int rc = run({"--save-dir", saves(), "--frames", "2"}); // a run that opened anyway ends soon
    for (auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
    EXPECT_EQ(rc, 2);
    EXPECT_NE(err.str().find("--headless"), std::string::npos) << err.str();
}

TEST_F(ApplicationTest, HeadlessRunsTheGivenFramesAndSaves) {
    EXPECT_EQ(run({"--headless", "--frames", "3", "--save-dir", saves(), "--scene", "Demo", "--seed", "7"}), 0) << err.str();
    EXPECT_TRUE(fs::exists(fs::path(saves()) / PreferenceStore::saveFileName));
    EXPECT_TRUE(fs::exists(fs::path(saves()) / "quillfern.log"));
}

TEST_F(ApplicationTest, AMissingFirstSceneIsSaidAndTheRunGoesOn) {
    // The scenes folder exists but is empty, so the data directory is accepted and only the start
    // scene is missing. That is logged and the run ends with 0, whereas a missing scene named with
    // --scene ends with 2.
    fs::create_directories(dir / "data" / "scenes");
    EXPECT_EQ(run({"--headless", "--frames", "1", "--save-dir", saves(), "--data-dir", (dir / "data").string()}), 0) << err.str();
    std::ifstream log(fs::path(saves()) / "quillfern.log");
    std::string text((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(text.find("the scene \"Main Menu\" does not exist yet"), std::string::npos) << text;
}

TEST_F(ApplicationTest, ScriptExitCodeFollowsItsExpects) {
    fs::path good = write("good.qfs", "scene Demo\ntap Canvas/Tap Button\nprint Canvas/Label\nexpect text == \"Tapped 1 time\"\n");
    fs::path bad = write("bad.qfs", "scene Demo\nprint Canvas/Label\nexpect text == \"Tapped 1 time\"\n");
    EXPECT_EQ(run({"--headless", "--script", good.string(), "--save-dir", saves()}), 0) << err.str();
    // One copy supplies both iterators below; two calls of out.str() would give iterators into two
    // different strings.
    std::string printed = out.str();
    // One line for each command: scene, tap, print and expect.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 4);
    EXPECT_EQ(run({"--headless", "--script", bad.string(), "--save-dir", saves()}), 1);
    EXPECT_NE(err.str().find("bad.qfs:3:"), std::string::npos);
}

TEST_F(ApplicationTest, ARestartStartsAFreshEngineOnTheSameSave) {
    // An expect reads the result of the command before it, so "clock advance 0" is there to print
    // clockMs without moving time. The expected 1700000005000 contains the 5000 advanced before
    // the restart: the clock carries over to the new engine, while the label is back at "Not
    // tapped yet".
    fs::path s = write("restart.qfs",
                       "scene Demo\n"
                       "tap Canvas/Tap Button\n"
                       "pref set int RestartProbe 7\n"
                       "clock advance 5000\n"
                       "restart\n"              // 5: the run's start scene, the menu
                       "pref get RestartProbe\n"
                       "expect int == 7\n"
                       "clock advance 0\n"
                       "expect clockMs == 1700000005000\n"
                       "restart Demo\n"         // 10
                       "print Canvas/Label\n"
                       "expect text == \"Not tapped yet\"\n"
                       "restart Nowhere\n"      // 13: stops the script, the engine stays
                       "frames 1\n");
    EXPECT_EQ(run({"--headless", "--script", s.string(), "--save-dir", saves()}), 1);
    EXPECT_NE(err.str().find("restart.qfs:13: no scene named 'Nowhere'"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("did not hold"), std::string::npos) << err.str();
    std::vector<nlohmann::json> lines;
    std::istringstream in(out.str());
    for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
    ASSERT_EQ(lines.size(), 13u) << out.str();
    EXPECT_EQ(lines[4]["command"], "restart");
    EXPECT_EQ(lines[4]["scene"], "Main Menu");
    EXPECT_GT(lines[4]["objects"].get<int>(), 0);
    EXPECT_EQ(lines[9]["scene"], "Demo");
    EXPECT_EQ(lines[12]["error"], "no scene named 'Nowhere'");
    // The run still ends as a quit: the save holds what the script wrote.
    auto store = PreferenceStore::openFile(fs::path(saves()) / PreferenceStore::saveFileName);
    EXPECT_EQ(store->getInt("RestartProbe"), 7);
}

TEST_F(ApplicationTest, ScriptsAreReproducibleWithASeed) {
    fs::path s = write("s.qfs", "scene Demo\nadvance 0.5\ntree\n");
    // Each run gets its own save folder, otherwise the second would start from what the first had
    // saved and could differ for that reason.
    run({"--headless", "--script", s.string(), "--save-dir", (dir / "a").string(), "--seed", "3"});
    std::string first = out.str();
    run({"--headless", "--script", s.string(), "--save-dir", (dir / "b").string(), "--seed", "3"});
    EXPECT_EQ(out.str(), first);
}

TEST_F(ApplicationTest, DumpsAndChecksPrintWithoutAGame) {
    EXPECT_EQ(run({"--dump", "economy"}), 0);
    std::istringstream lines(out.str());
    std::string first;
    std::getline(lines, first);
    // The first line must parse by itself, which holds the dump to one complete JSON object per
    // line.
    auto j = nlohmann::json::parse(first);
    EXPECT_TRUE(j.contains("name") && j.contains("key") && j.contains("default")) << first;
    EXPECT_EQ(run({"--dump", "constants"}), 0);
    EXPECT_FALSE(out.str().empty());
    EXPECT_EQ(run({"--dump", "catalogue"}), 0);
    EXPECT_NE(out.str().find("\"restaurant\""), std::string::npos);
    EXPECT_EQ(run({"--dump", "tutorials"}), 0);
    EXPECT_NE(out.str().find("\"target\""), std::string::npos);
    EXPECT_EQ(run({"--check-levels", (dir / "nothing.json").string()}), 2);
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_NE(out.str().find("--headless"), std::string::npos);
}

} // namespace
} // namespace qf
