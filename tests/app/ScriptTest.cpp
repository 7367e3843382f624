/*
 * Parses script text without running it and checks the commands or errors that come out. Each good
 * line becomes a command whose op says which of its other fields carry meaning, while blank and
 * comment lines yield nothing but still count towards line numbers. Bad lines do not stop the
 * parser: it collects one error for each, opening with the line's number.
 */
#include "app/Script.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

using Op = ScriptCommand::Op;

TEST(Script, ReadsEveryCommand) {
    Script s = Script::parse(R"(# a comment, then a blank line

scene Main Menu
advance 1.5
frames 3
timescale
timescale 0
tap Canvas/Play Button
tapxy -100 250.5
back
pref set int HasAgreedWithPrivacy 1
pref set string "Selected Scene Name" Table 1
pref set string Empty ""
pref get  Selected Scene Name
print Canvas/Label
find Label
tree
clock set 1700000000000
clock advance -5000
pause
resume
screenshot out/shot.png
expect text == "Tapped 1 time"
restart
restart Test Kitchen
quit
)");
    ASSERT_TRUE(s.ok()) << s.errors().front();
    const auto& c = s.commands();
    ASSERT_EQ(c.size(), 24u);
    EXPECT_EQ(c[0].op, Op::Scene);
    EXPECT_EQ(c[0].arg, "Main Menu");
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].op, Op::Advance);
    EXPECT_DOUBLE_EQ(c[1].x, 1.5);
    EXPECT_EQ(c[2].number, 3);
    // hasNumber tells a bare "timescale" from "timescale 0", which the number alone might not.
    EXPECT_FALSE(c[3].hasNumber);
    EXPECT_TRUE(c[4].hasNumber);
    EXPECT_EQ(c[5].arg, "Canvas/Play Button");
    EXPECT_DOUBLE_EQ(c[6].x, -100);
    EXPECT_DOUBLE_EQ(c[6].y, 250.5);
    EXPECT_EQ(c[7].op, Op::Back);
    EXPECT_EQ(c[8].op, Op::PrefSetInt);
    EXPECT_EQ(c[8].arg, "HasAgreedWithPrivacy");
    EXPECT_EQ(c[8].number, 1);
    EXPECT_EQ(c[9].op, Op::PrefSetString);
    EXPECT_EQ(c[9].arg, "Selected Scene Name");
    // The last argument runs to the end of the line, so a value with a blank in it needs no
    // quotes, whereas a key followed by a value does.
    EXPECT_EQ(c[9].value, "Table 1");
    EXPECT_EQ(c[10].value, "");
    EXPECT_EQ(c[11].op, Op::PrefGet);
    EXPECT_EQ(c[11].arg, "Selected Scene Name");
    EXPECT_EQ(c[12].op, Op::Print);
    EXPECT_EQ(c[13].op, Op::Find);
    EXPECT_EQ(c[14].op, Op::Tree);
    EXPECT_EQ(c[15].op, Op::ClockSet);
    // This is beyond 32 bits, so number has to be a wider type, even though pref set int accepts
    // only 32-bit values.
    EXPECT_EQ(c[15].number, 1700000000000);
    EXPECT_EQ(c[16].number, -5000);
    EXPECT_EQ(c[17].op, Op::Pause);
    EXPECT_EQ(c[18].op, Op::Resume);
    EXPECT_EQ(c[19].arg, "out/shot.png");
    EXPECT_EQ(c[20].op, Op::Expect);
    // Stops the test here if the expectation is absent, since the next line dereferences it.
    ASSERT_TRUE(c[20].expectation);
    EXPECT_EQ(c[20].expectation->selector(), "text");
    EXPECT_EQ(c[21].op, Op::Restart);
    EXPECT_EQ(c[21].arg, ""); // the run's start scene
    EXPECT_EQ(c[22].op, Op::Restart);
    EXPECT_EQ(c[22].arg, "Test Kitchen");
    EXPECT_EQ(c[23].op, Op::Quit);
}

TEST(Script, QuotedArgumentsKeepBlanksAndEscapes) {
    // After C++ unescaping the second key reads "a\"b" in the script, and the parser must turn
    // that into a"b.
    Script s = Script::parse("pref set string \" leading\" \"  two  \"\npref get \"a\\\"b\"\nprint \"Canvas/ x \"\n");
    ASSERT_TRUE(s.ok()) << s.errors().front();
    EXPECT_EQ(s.commands()[0].arg, " leading");
    EXPECT_EQ(s.commands()[0].value, "  two  ");
    EXPECT_EQ(s.commands()[1].arg, "a\"b");
    EXPECT_EQ(s.commands()[2].arg, "Canvas/ x ");
}

TEST(Script, WindowsLineEndsAndByteOrderMark) {
    // The hex escape ends before "scene" only because s is no hex digit; a word starting with a to
    // f would be swallowed into it. The carriage returns must not end up in the arguments.
    Script s = Script::parse("\xEF\xBB\xBFscene Demo\r\nframes 2\r\n");
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.commands()[0].arg, "Demo");
    EXPECT_EQ(s.commands()[1].number, 2);
}

TEST(Script, EveryBadLineIsReportedWithItsNumber) {
    struct Case {
        std::string line;
        std::string says;
    };
    const Case cases[] = {
        {"tapp Canvas", "unknown command 'tapp'"},
        {"scene", "scene needs a scene name"},
        {"advance", "advance needs a number of seconds"},
        {"advance -1", "from 0 to"},
        {"advance soon", "not 'soon'"},
        {"frames 1.5", "whole number"},
        {"tapxy 1", "tapxy needs X and Y"},
        {"tapxy 1 two", "two numbers"},
        {"back now", "takes no more arguments"},
        {"pref", "pref needs set or get"},
        {"pref put x 1", "pref takes set or get"},
        {"pref set float x 1", "int or string"},
        {"pref set int x", "needs a key and a value"},
        {"pref set int x 1.5", "32-bit whole number"},
        {"pref set int x 3000000000", "32-bit whole number"},
        {"pref set string \"open x", "no closing quote"},
        {"clock stop 5", "set or advance"},
        {"clock set soon", "milliseconds"},
        {"screenshot shot.jpg", ".png"},
        {"expect", "expect needs a value"},
        {"expect text = 3", "unknown comparison '='"},
        {"expect count >", "needs a value"},
        {"expect count > many", "needs a number"},
        {"timescale fast", "time scale"},
        {"restart \"\"", "not an empty one"},
        {"restart \"Main Menu", "no closing quote"},
    };
    for (const auto& c : cases) {
        Script s = Script::parse("frames 1\n" + c.line + "\n");
        ASSERT_EQ(s.errors().size(), 1u) << c.line;
        // rfind with position 0 can match only at the start, so this tests the prefix.
        EXPECT_EQ(s.errors()[0].rfind("2: ", 0), 0u) << s.errors()[0];
        EXPECT_NE(s.errors()[0].find(c.says), std::string::npos) << c.line << " gave: " << s.errors()[0];
    }
    // All of them at once: each gets its own line.
    Script all = Script::parse("tapp\nframes x\nok\n");
    // "ok" is no command either, which makes it the third error.
    ASSERT_EQ(all.errors().size(), 3u);
    EXPECT_EQ(all.errors()[2].rfind("3: ", 0), 0u);
}

} // namespace
} // namespace qf
