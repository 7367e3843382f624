// Level-document checker: clean fixtures, one seeded fault per fixture, and the shipped documents.
#include "state/LevelDocumentChecker.h"
#include "state/StateCommands.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qf {
namespace {

namespace fs = std::filesystem;

// Feeds level documents to the checker and compares its verdict and wording with what is expected.
// File-based tests call checkLevelsFile, which writes its report to a stream and returns 0 for no
// breach, 1 for breaches and 2 when the file cannot be taken as a document. Shape tests hand
// parsed JSON straight to LevelDocumentChecker::check and look at the returned breaches. Messages
// are matched as substrings, so rewording one in the checker means changing the tables here.
// Fixtures are only read; broken or special files are made in the temp folder and removed again.
const fs::path checkerDir = fs::path(QF_TEST_DIR) / "fixtures/levels/checker";

// A final newline adds no empty element and empty text gives an empty vector, so the size equals
// the number of report lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(LevelDocumentChecker, LevelRangesNameTheirRestaurants) {
    using K = LevelDocumentKind;
    struct Case {
        K kind;
        int level, restaurant;
    };
    // The ranges are probed on both sides of their edges: regular level 20 gives 0 and 21 gives 1,
    // while 0 and 201 give -1. Regular levels step from 3 at level 120 to 5 at 121, because index
    // 4 belongs to the event's levels 1-40.
    const Case cases[] = {
        {K::Regular, 0, -1},   {K::Regular, 1, 0},    {K::Regular, 20, 0},  {K::Regular, 21, 1},
        {K::Regular, 40, 1},   {K::Regular, 41, 2},   {K::Regular, 80, 2},  {K::Regular, 81, 3},
        {K::Regular, 120, 3},  {K::Regular, 121, 5},  {K::Regular, 160, 5}, {K::Regular, 161, 6},
        {K::Regular, 200, 6},  {K::Regular, 201, -1}, {K::Event, 0, -1},    {K::Event, 1, 4},
        {K::Event, 40, 4},     {K::Event, 41, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelDocumentChecker::restaurantIndexOfLevel(c.kind, c.level), c.restaurant) << c.level;
    EXPECT_EQ(LevelDocumentChecker::kindOfDocument("Event 1"), K::Event);
    // A fault fixture such as "Event 1.gp-wrong.json" keeps ".gp-wrong" in its stem, so the event
    // must be recognised with text after its name.
    EXPECT_EQ(LevelDocumentChecker::kindOfDocument("Event 1.gp-wrong"), K::Event);
    EXPECT_EQ(LevelDocumentChecker::kindOfDocument("GameData"), K::Regular);
}

TEST(LevelDocumentChecker, CleanFixturesPass) {
    for (const char* name : {"GameData.json", "Event 1.json"}) {
        std::ostringstream out;
        EXPECT_EQ(checkLevelsFile(checkerDir / name, out), 0) << out.str();
        EXPECT_EQ(lines(out.str()).size(), 1u) << out.str();
        // The leading space keeps a count such as "10 breaches" from matching.
        EXPECT_NE(out.str().find(" 0 breaches"), std::string::npos) << out.str();
    }
}

TEST(LevelDocumentChecker, EachSeededFaultIsReportedOnceWithItsLevelAndJob) {
    struct Case {
        const char* file;
        const char* where; // "level L job J" or "level L"
        const char* says;
    };
    // Each file must produce a single breach, so a new fixture may not break a second rule by
    // accident. Faults of a whole level name no job. "GP_NO" counts restaurants from 0 but the
    // dish messages count from 1: level 21 expects "GP_NO" 1, while "T2_A1" in level 15, whose
    // index is 0, is reported as foreign to restaurant 1.
    const Case cases[] = {
        {"GameData.gp-wrong.json", "level 21 job 1", "\"GP_NO\" is 0, expected 1 for levels 21-40"},
        {"GameData.float-time.json", "level 2 job 2", "\"Time\" is 60.0, not a 32-bit integer"},
        {"GameData.big-number.json", "level 3 job 1", "\"Customer Time\" is 3000000000, not a 32-bit integer"},
        {"GameData.two-targets.json", "level 4 job 3", "has 2 targets above 0"},
        {"GameData.no-target.json", "level 5 job 1", "has 0 targets above 0"},
        {"GameData.key-two.json", "level 6 job ", "\"Key\" is 2, expected 0 or 1"},
        {"GameData.two-key-jobs.json", "level 7", "has 2 key jobs"},
        {"GameData.no-key-job.json", "level 8", "has 0 key jobs"},
        {"GameData.side-target-four.json", "level 9 job 2", "\"Side Target Number\" is 4, expected 0 to 3"},
        {"GameData.two-jobs.json", "level 10", "has 2 jobs, expected 3"},
        {"GameData.two-entries.json", "level 11 job 2", "holds 2 elements, expected one job entry"},
        {"GameData.missing-member.json", "level 12 job 1", "lacks \"Customer Time\""},
        {"GameData.unknown-member.json", "level 12 job 3", "unknown member \"Bonus\""},
        {"GameData.empty-order.json", "level 13 job 2", "holds 0 dish ids, expected 1 to 3"},
        {"GameData.four-dishes.json", "level 14 job 1", "\"Customers\"[0] holds 4 dish ids, expected 1 to 3"},
        {"GameData.other-restaurant.json", "level 15 job 3", "\"T2_A1\" belongs to restaurant 2, not to restaurant 1"},
        {"GameData.bad-dish-id.json", "level 16 job 1", "\"T1_A01\" is not a dish id"},
        {"GameData.number-dish-id.json", "level 16 job 2", "\"Customers\"[0][0] is 5, not a dish id"},
        {"GameData.few-untimed-orders.json", "level 17 job 3", "no time limit (\"Time\" 0) and 3 orders"},
        {"GameData.unlock-text.json", "level 18 job 1", "\"Unlock Items\"[0] is \"3\", not a 32-bit integer"},
        {"Event 1.beyond-levels.json", "level 41", "beyond the event's levels 1-40"},
        {"Event 1.gp-wrong.json", "level 1 job 1", "\"GP_NO\" is 0, expected 4 for levels 1-40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path file = checkerDir / "faults" / c.file;
        std::ostringstream out;
        EXPECT_EQ(checkLevelsFile(file, out), 1);
        auto report = lines(out.str());
        // This must be an ASSERT, since the lines below index report[0] and report[1].
        ASSERT_EQ(report.size(), 2u) << out.str(); // the breach and the summary
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(report[0].rfind(file.string() + ": ", 0), 0u) << report[0];
        EXPECT_NE(report[0].find(std::string(": ") + c.where), std::string::npos) << report[0];
        EXPECT_NE(report[0].find(c.says), std::string::npos) << report[0];
        EXPECT_NE(report[1].find(" 1 breach"), std::string::npos) << report[1];
    }
}

TEST(LevelDocumentChecker, TheValidatorDecidesWhichDishesExist) {
    int asked = 0;
    // The validator gets the restaurant's index from 0, whereas the digit in the id counts from 1:
    // "T1_B3" gives '1' - '1' = 0.
    DishValidator noB3 = [&](int restaurant, std::string_view id) {
        ++asked;
        EXPECT_EQ(restaurant, id[1] - '1');
        return id != "T1_B3";
    };
    std::ostringstream out;
    EXPECT_EQ(checkLevelsFile(checkerDir / "GameData.json", out, noB3), 1);
    // Shows that the checker really consulted the callback, and so that the comparison inside it
    // ran.
    EXPECT_GT(asked, 0);
    for (const auto& line : lines(out.str())) {
        if (line.find("breach") != std::string::npos) continue; // the summary
        // The number of breaches is left open, but each line besides the summary must concern the
        // one refused dish.
        EXPECT_NE(line.find("\"T1_B3\" is no dish of restaurant 1"), std::string::npos) << line;
    }
}

TEST(LevelDocumentChecker, ReportsTheShapeOfTheRootAndNeverThrows) {
    LevelDocumentChecker checker(LevelDocumentKind::Regular);
    struct Case {
        const char* text;
        const char* says;
    };
    // Element 0 of the levels array is not a level: "[[[]]]" has that element and still counts as
    // having no levels. The later cases therefore start with an empty array and put their faulty
    // level at index 1.
    const Case cases[] = {
        {R"({"levels": []})", "the root is object"},
        {"[]", "the root array is empty"},
        {"[5]", "root element 0 is number"},
        {"[[[]]]", "no levels"},
        {"[[[], 7]]", "is number, not an array of jobs"},
        {"[[[], [1, [], [{}]]]]", "is number, not an array"},
        {"[[[], [[[]], [[]], [[]]]]]", "the job entry is array, not an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<LevelBreach> breaches;
        ASSERT_NO_THROW(breaches = checker.check(nlohmann::json::parse(c.text)));
        ASSERT_FALSE(breaches.empty());
        bool found = false;
        // One malformed document may break several rules, so the expected text may be in whichever
        // breach carries it.
        for (const auto& b : breaches) found = found || b.message.find(c.says) != std::string::npos;
        EXPECT_TRUE(found) << breaches.front().message;
    }
}

TEST(LevelDocumentChecker, OnlyTheEventMayShipWithoutLevels) {
    // The levels array holds just its unused element 0, which is one breach for a regular document
    // and none for the event.
    const auto empty = nlohmann::json::parse("[[[]]]");
    EXPECT_TRUE(LevelDocumentChecker(LevelDocumentKind::Event).check(empty).empty());
    EXPECT_EQ(LevelDocumentChecker(LevelDocumentKind::Regular).check(empty).size(), 1u);
    // The root's shape is still checked.
    EXPECT_FALSE(LevelDocumentChecker(LevelDocumentKind::Event).check(nlohmann::json::parse("[]")).empty());
}

TEST(LevelDocumentChecker, UnreadableFilesExitWithTwo) {
    std::ostringstream missing;
    EXPECT_EQ(checkLevelsFile(checkerDir / "no such file.json", missing), 2);
    EXPECT_NE(missing.str().find("cannot be read"), std::string::npos);

    const fs::path broken = fs::path(::testing::TempDir()) / ("qf-broken-GameData-" + std::to_string(::getpid()) + ".json");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the checker reads it. The brackets are left open to make parsing fail.
    std::ofstream(broken) << "[[ [], [";
    std::ostringstream out;
    EXPECT_EQ(checkLevelsFile(broken, out), 2);
    EXPECT_NE(out.str().find("does not parse"), std::string::npos);
    fs::remove(broken);
}

TEST(LevelDocumentChecker, WhatIsNoDocumentIsOneLineAndExitTwo) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("qf-checker-hostile-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left; mkfifo fails if its path
    // already exists.
    fs::remove_all(dir);
    fs::create_directories(dir / "folder");
    // Returns the path so that the table below can create its files in place. Binary mode keeps
    // the bytes as given, including the NUL.
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    };
    const fs::path fifo = dir / "pipe.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path large = write("GameData-large.json", "[");
    fs::resize_file(large, maxLevelDocumentBytes + 10); // sparse: no disk used
    struct Case {
        fs::path file;
        const char* says;
    };
    // 1e999 is beyond the range of a double. The NUL is appended as a char because a plain C
    // string would end there, and 10000 brackets go far past the nesting limit of 256.
    const Case cases[] = {
        {dir / "folder", "is a folder"},
        {"/dev/zero", "is not a regular file"},
        {fifo, "is not a regular file"}, // never opened, so the check does not hang
        {large, "is larger than 16 MB"},
        {write("GameData-huge.json", "[[0, {\"Time\": 1e999}]]"), "number overflow"},
        {write("GameData-twice.json", "[[0, {\"Time\": 1, \"Time\": 2}]]"), "\"Time\" appears twice"},
        {write("GameData-nul.json", std::string("[[0]]") + '\0' + "x"), "NUL byte"},
        {write("GameData-deep.json", "[[0, {\"Dish\": " + std::string(10000, '[') + "\"T1_A1\"" + std::string(10000, ']') + "}]]"),
         "nest deeper than 256"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        EXPECT_EQ(checkLevelsFile(c.file, out), 2) << c.file;
        const std::string said = out.str();
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        // One short line is required even for the deeply nested file of over 20000 bytes, so a
        // message may not echo the document.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_LT(said.size(), 400u);
    }
    fs::remove_all(dir);
}

// The documents the game ships: clean, whatever content has been authored so far.
TEST(LevelDocumentChecker, ShippedDocumentsAreClean) {
    const fs::path dir = fs::path(QF_DATA_DIR) / "resources";
    int checked = 0;
    // Without the folder the loop is skipped and the test passes with a count of 0.
    if (fs::is_directory(dir)) {
        for (const auto& f : fs::directory_iterator(dir)) {
            const std::string stem = f.path().stem().string();
            const std::string ext = f.path().extension().string();
            // "GameData" must be the whole stem while "Event" is only a prefix: "Event 1.txt" is
            // checked, "GameData.old.json" is skipped.
            if ((ext != ".json" && ext != ".txt") || (stem != "GameData" && !stem.starts_with("Event"))) continue;
            std::ostringstream out;
            EXPECT_EQ(checkLevelsFile(f.path(), out), 0) << out.str();
            ++checked;
        }
    }
    // Puts the count in the test's recorded results, where a pass that checked nothing can be told
    // from a real one.
    RecordProperty("documents", checked);
}

} // namespace
} // namespace qf
