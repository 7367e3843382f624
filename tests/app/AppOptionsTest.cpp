/*
 * Checks how parseAppOptions turns arguments into options or an error message. Accepted input must
 * leave the error empty, while rejected input must produce a message containing an expected
 * phrase.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

TEST(AppOptions, DefaultsStartTheMainMenuInAWindow) {
    auto r = parseAppOptions({});
    ASSERT_EQ(r.error, "");
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.scene, "Main Menu");
    // sceneGiven separates the default "Main Menu" from the same name typed by the user.
    EXPECT_FALSE(r.options.sceneGiven);
    EXPECT_FALSE(r.options.seedGiven);
    EXPECT_FALSE(r.options.script);
}

TEST(AppOptions, ReadsEveryOptionInBothSpellings) {
    // Values come both as the next argument, as in "--seed 42", and after an equals sign, as in
    // "--frames=10".
    auto r = parseAppOptions({"--headless", "--script", "a.qfs", "--save-dir=/tmp/s", "--seed", "42", "--scene", "Table 1",
                              "--data-dir", "/d", "--frames=10", "--log", "l.txt"});
    ASSERT_EQ(r.error, "");
    const AppOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script->string(), "a.qfs");
    EXPECT_EQ(o.saveDir->string(), "/tmp/s");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.seedGiven);
    EXPECT_EQ(o.scene, "Table 1");
    EXPECT_TRUE(o.sceneGiven);
    EXPECT_EQ(o.dataDir->string(), "/d");
    EXPECT_EQ(*o.frames, 10);
    EXPECT_EQ(o.logFile->string(), "l.txt");
}

TEST(AppOptions, DumpsAndLevelCheck) {
    EXPECT_EQ(*parseAppOptions({"--dump", "economy"}).options.dump, "economy");
    EXPECT_EQ(*parseAppOptions({"--dump=catalogue"}).options.dump, "catalogue");
    EXPECT_EQ(parseAppOptions({"--check-levels", "GameData.json"}).options.checkLevels->string(), "GameData.json");
}

TEST(AppOptions, BadCommandLinesSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // Only a fragment of each message is compared, so the wording around it may change. "-3" is
    // taken as the seed's value, not as another option, and "12x" fails despite its leading
    // digits. An empty value has its own message, apart from a missing one.
    const Case cases[] = {
        {{"--fly"}, "unknown option '--fly'"},
        {{"headless"}, "unknown option 'headless'"},
        {{"--script"}, "--script needs a value"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--seed", "12x"}, "not '12x'"},
        {{"--frames", "many"}, "--frames needs a whole number"},
        {{"--dump", "prices"}, "economy, constants, catalogue, sprite-fields or tutorials"},
        {{"--headless=yes"}, "takes no value"},
        {{"--save-dir="}, "needs a directory"},
        {{"--scene", ""}, "needs a scene name"},
    };
    for (const auto& c : cases) {
        auto r = parseAppOptions(c.args);
        // Both seed cases print the same first argument, so the error text tells them apart.
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.args[0] << " gave: " << r.error;
    }
}

} // namespace
} // namespace qf
