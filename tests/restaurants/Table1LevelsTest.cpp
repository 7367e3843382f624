// The autoplayer wins every job of restaurant 1's levels with default upgrades; one test per
// level, so CTest runs the levels side by side.
#include "restaurants/Table1Autoplay.h"

#include <gtest/gtest.h>

namespace qf::test::r1 {
namespace {

class Table1LevelsTest : public ::testing::TestWithParam<int> {};

TEST_P(Table1LevelsTest, WinsEveryJob) {
    const int level = GetParam();
    for (int job = 1; job <= 3; ++job) {
        Table1Job run(level, job);
        std::string why;
        ASSERT_TRUE(run.load(why)) << run.name() << ": " << why;
        const AutoplayResult r = run.play();
        EXPECT_TRUE(r.won) << run.name() << " is lost: " << r.reason << " after " << r.seconds << " s, "
                           << run.table().currentCoins << " coins, " << run.table().serveDishes << " dishes, "
                           << run.table().thumbsUp << " thumbs up";
        for (const std::string& f : r.faults) ADD_FAILURE() << run.name() << ": the autoplayer broke its rules: " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Table1LevelsTest, ::testing::Range(1, 21),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

} // namespace
} // namespace qf::test::r1
