// Scripts and command lines that once crashed, hung, wrapped around or reported success: each is
// refused with one clear message, or fails the way the same fault fails in a frame.
#include "app/Application.h"
#include "AppRunFixture.h"

#include "engine/PreferenceStore.h"

#include "support/FullDisk.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace qf {
namespace {

namespace fs = std::filesystem;

// Scripts run here with their own suite name, so their folders stay apart from those of
// ApplicationTest.
class HostileRunTest : public AppRunFixture {};

TEST_F(HostileRunTest, ScriptLinesPastTheirBoundsAreRefused) {
    struct Case {
        std::string script;
        int rc;            // 2: refused before it runs; 1: stopped while running
        std::string says;  // in the error output
    };
    // A fixed bound is checked before the script starts and gives 2. Whether "clock advance" fits
    // depends on the time reached by then, so it gives 1: 253402300799000 + 100000 is past the
    // limit of 253402300799999. Of the other values, 1e39 is too large for a float, and
    // 18446744073709551616 is 2^64, which would wrap to index 0 in an unsigned 64-bit number.
    const Case cases[] = {
        {"advance 1e300\n", 2, "advance needs a number of seconds from 0 to 86400"},
        {"frames 99999999999\n", 2, "frames needs a whole number from 0 to 5184000"},
        {"timescale 1e39\n", 2, "timescale needs a time scale from 0 to 100"},
        {"clock set 9223372036854775807\n", 2, "clock set needs a whole number of milliseconds from 0 to 253402300799999"},
        {"clock set 253402300799000\nclock advance 100000\n", 1, "would move the clock outside"},
        {"scene Demo\ntap \"Canvas/Tap Button\" extra\n", 2, "quoted argument"},
        {"scene Demo\nprint \"Canvas/\\q\"\n", 2, "bad quoted argument"},
        {"scene Demo\nfind Caption\nexpect paths.18446744073709551616 == 1\n", 1, "did not hold"},
        {"scene Demo\nscreenshot " + (dir / "no" / "such" / "shot.png").string() + "\n", 1, "does not exist"},
    };
    for (const Case& c : cases) {
        // Every row writes the same file again; opening it for output drops the script of the row
        // before.
        fs::path s = write("case.qfs", c.script);
        EXPECT_EQ(run({"--headless", "--script", s.string(), "--save-dir", saves()}), c.rc) << c.script << err.str();
        EXPECT_NE(err.str().find(c.says), std::string::npos) << c.script << " said: " << err.str();
        // A refusal has to arrive as its own message and not through the general "unexpected
        // error" report.
        EXPECT_EQ(err.str().find("unexpected error"), std::string::npos) << err.str();
    }
    EXPECT_FALSE(fs::exists(dir / "no")); // a screenshot makes no folders
}

TEST_F(HostileRunTest, CommandLinesThatCannotRunExitTwoInOneLine) {
    fs::create_directories(dir / "data" / "scenes");
    // 1e999 is well-formed JSON but beyond the range of a double, so the parser itself reports the
    // overflow.
    std::ofstream(dir / "data" / "scenes" / "Broken.json") << R"({"objects": [{"name": "A", "size": [1e999, 1]}]})";
    fs::path fifo = dir / "pipe.qfs";
    // Opening a pipe for reading normally waits for a writer, and this one has none, so the kind
    // of file must be checked before it is opened.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::path script = write("ok.qfs", "frames 1\n");
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // /dev/zero has no end, so reading it to the end would not finish. The file x.json is never
    // created: those rows expect the clash of options to be reported, not the missing file.
    const std::vector<Case> cases = {
        {{"--headless", "--script", fifo.string(), "--save-dir", saves()}, "not a regular file"}, // never opened: no hang
        {{"--headless", "--script", "/dev/null", "--save-dir", saves()}, "not a regular file"},
        {{"--check-levels", dir.string()}, "is a folder"},
        {{"--check-levels", "/dev/zero"}, "is not a regular file"},
        {{"--dump", "economy", "--check-levels", "x.json"}, "cannot be used together"},
        {{"--check-levels", "x.json", "--script", script.string()}, "cannot be used together"},
        {{"--dump", "constants", "--script", script.string()}, "cannot be used together"},
        {{"--headless", "--frames", "5", "--save-dir", saves(), "--data-dir", (dir / "data").string(), "--scene", "Broken"},
         "number overflow"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.args), 2) << c.args[1] << " " << c.args[2];
        // The streams are joined because the rule covers both together: exactly one line in total,
        // whichever stream carries it.
        std::string said = err.str() + out.str();
        EXPECT_NE(said.find(c.says), std::string::npos) << c.args[1] << " said: " << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

TEST_F(HostileRunTest, ASaveThatFailsOnPauseQuitOrTheScriptsEndIsReportedAsInAFrame) {
    // A value larger than the disk allows, set by the script, then saved on pause, quit and the end.
    std::string big(512 * 1024, 'b');
    // The value is twice the 256 KiB limit set below, so it cannot be saved. The script is written
    // before the limit applies, as its own text would not fit either. The second "scene Demo"
    // shows that the run goes on after the failed save on pause.
    fs::path s = write("save.qfs", "scene Demo\npref set string Big \"" + big + "\"\npause\nresume\nscene Demo\nquit\n");
    // Declared outside the block so that the result outlives FullDisk; the checks below run once
    // the limit object is gone.
    int rc = 0;
    {
        FullDisk full(256 * 1024);
        ASSERT_TRUE(full.ok);
        rc = run({"--headless", "--script", s.string(), "--save-dir", saves()});
    }
    // A failed save is reported in the output and does not change the exit code.
    EXPECT_EQ(rc, 0) << err.str();
    EXPECT_EQ(err.str().find("unexpected error"), std::string::npos) << err.str();
    // The start of the output is enough for a failure message, as the script handles a value of
    // 512 KiB.
    EXPECT_NE(out.str().find("saving failed, will retry"), std::string::npos) << out.str().substr(0, 2000);
    EXPECT_NE(out.str().find("\"quit\":true"), std::string::npos);
}

} // namespace
} // namespace qf
