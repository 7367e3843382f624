// JSON reading: navigation of level documents, strict ints and strings, and error messages.
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <climits>

namespace qf {
namespace {

// Expects fn to throw JsonError whose message contains every part.
template <class Fn>
void expectJsonError(Fn fn, std::initializer_list<std::string> parts) {
    // A missing throw is recorded with ADD_FAILURE, which does not stop the test, so the caller's
    // later checks still run. An exception of another type is not caught here and reaches
    // GoogleTest as a failure.
    try {
        fn();
        ADD_FAILURE() << "no JsonError";
    } catch (const JsonError& e) {
        // Parts are matched as substrings and in no set order, so a case can check the place and
        // the reason without fixing the whole wording.
        for (const std::string& part : parts)
            EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << "'" << part << "' not in: " << e.what();
    }
}

// Both jobs sit four arrays deep: [0][1][0][0] has Time 0 and [0][1][1][0] has Time 90. The empty
// array at [0][0] serves the count check and the string at [0][1][1][1] the wrong-kind check, so a
// change of nesting breaks the paths expected by three tests.
const char* const levels = R"([[
    [],
    [[{"Time": 0, "Dishes": 4, "Thumbs Up": 0, "Coins": 0, "Key": 0, "Customer Time": 30,
       "Side Target Number": 0, "GP_NO": 0, "Unlock Items": [], "Customers": [["T1_A1"], ["T1_A2", "T1_B1"]]}],
     [{"Time": 90, "Dishes": 0, "Thumbs Up": 0, "Coins": 250, "Key": 1, "Customer Time": 25,
       "Side Target Number": 2, "GP_NO": 0, "Unlock Items": [3, 4], "Customers": []}, "ignored"]]
]])";

TEST(JsonTest, ReadsALevelDocument) {
    Json root = Json::parse(levels);
    ASSERT_TRUE(root.isArray());
    EXPECT_EQ(root[0].count(), 2);
    EXPECT_EQ(root[0][0].count(), 0);

    Json job = root[0][1][1][0];
    EXPECT_TRUE(job.isObject());
    EXPECT_EQ(job.path(), "[0][1][1][0]");
    EXPECT_EQ(job["Time"].asInt(), 90);
    EXPECT_EQ(job["Coins"].asInt(), 250);
    EXPECT_EQ(job["Side Target Number"].asInt(), 2);
    EXPECT_EQ(job["Unlock Items"].count(), 2);
    EXPECT_EQ(job["Unlock Items"][1].asInt(), 4);
    EXPECT_EQ(job["Customers"].count(), 0);
    EXPECT_TRUE(job.has("Thumbs Up"));
    EXPECT_FALSE(job.has("thumbs up"));
    EXPECT_FALSE(root.has("Time")); // not an object: no members, no error
    EXPECT_EQ(job.count(), 10);

    Json first = root[0][1][0][0]["Customers"];
    EXPECT_EQ(first[1].count(), 2);
    EXPECT_EQ(first[1][1].asString(), "T1_B1");
}

TEST(JsonTest, ValuesKeepTheirDocumentAlive) {
    Json dish;
    {
        // root is gone at the closing brace, so dish has to hold on to the parsed data and to its
        // own path. The checks after the block would otherwise read freed memory.
        Json root = Json::parse(levels);
        dish = root[0][1][0][0]["Customers"][0][0];
    }
    EXPECT_EQ(dish.asString(), "T1_A1");
    EXPECT_EQ(dish.path(), "[0][1][0][0][\"Customers\"][0][0]");
}

TEST(JsonTest, AsIntTakesOnly32BitIntegers) {
    const std::pair<const char*, int> accepted[] = {
        {"0", 0}, {"-0", 0}, {"7", 7}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
    };
    for (const auto& [text, value] : accepted) EXPECT_EQ(Json::parse(text).asInt(), value) << text;
    // The first two texts lie one past each end of the int range, and 18446744073709551615 would
    // turn into -1 if it were simply narrowed. 3.0 and 1e2 are whole numbers but are written as
    // floating point, so they are refused as well.
    for (const char* text : {"2147483648", "-2147483649", "18446744073709551615", "3.0", "2.5", "1e2", "\"5\"", "true",
                             "null", "[1]", "{}"}) {
        SCOPED_TRACE(text);
        expectJsonError([&] { Json::parse(text).asInt(); }, {"the root"});
    }
}

TEST(JsonTest, AsStringTakesOnlyStrings) {
    EXPECT_EQ(Json::parse(R"("Table 1")").asString(), "Table 1");
    // The raw literal hands the escapes to the JSON parser undecoded. The surrogate pair d83c,
    // df70 must join into the single character U+1F370 and come out as UTF-8.
    EXPECT_EQ(Json::parse(R"("caf\u00e9 \"x\" \ud83c\udf70")").asString(), "café \"x\" 🍰");
    EXPECT_EQ(Json::parse(R"("")").asString(), "");
    for (const char* text : {"5", "null", "false", "[\"a\"]"}) {
        SCOPED_TRACE(text);
        expectJsonError([&] { Json::parse(text).asString(); }, {"not a string"});
    }
}

TEST(JsonTest, EveryFailureSaysWhatAndWhere) {
    Json root = Json::parse(levels);
    expectJsonError([&] { root[0][9]; }, {"[0]", "no index 9", "array of 2"});
    expectJsonError([&] { root[-1]; }, {"the root", "no index -1"});
    expectJsonError([&] { root[0][1][0][0]["Tiem"]; }, {"[0][1][0][0]", "no member \"Tiem\""});
    expectJsonError([&] { root["Time"]; }, {"the root", "array, not an object"});
    expectJsonError([&] { root[0][1][0][0]["Time"][0]; }, {"[\"Time\"]", "number, not an array"});
    expectJsonError([&] { root[0][1][1][1].asInt(); }, {"[0][1][1][1]", "string, not an integer"});
    expectJsonError([&] { root[0][1][0][0]["Time"].count(); }, {"has no count"});
    expectJsonError([&] { root[0][1][0][0]["Time"].members(); }, {"not an object"});
}

TEST(JsonTest, TextThatDoesNotParseIsAnError) {
    // Besides cut-off text this covers leniencies that must stay off: trailing commas, comments,
    // single quotes, and a second value after a complete one.
    for (const char* text : {"", "   ", "[", "[1,]", "{\"a\": 1,}", "tru", "[1] [2]", "// note\n[]", "{'a': 1}"}) {
        SCOPED_TRACE(text);
        expectJsonError([&] { Json::parse(text); }, {"does not parse", "parse error"});
    }
}

TEST(JsonTest, KindsMembersAndTheEmptyValue) {
    Json root = Json::parse(R"({"b": null, "a": [], " c": {}})");
    EXPECT_TRUE(root["b"].isNull());
    EXPECT_TRUE(root["a"].isArray());
    EXPECT_TRUE(root[" c"].isObject());
    EXPECT_FALSE(root["a"].isNull());
    // Members come back sorted by byte, not in document order: the space in " c" (0x20) sorts
    // before the letters.
    EXPECT_EQ(root.members(), (std::vector<std::string>{" c", "a", "b"}));
    EXPECT_EQ(root["a"].raw(), nlohmann::json::array());

    Json none;
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(root.empty());
    EXPECT_TRUE(none.raw().is_null());
    expectJsonError([&] { none.asInt(); }, {"empty"});
    expectJsonError([&] { none[0]; }, {"empty"});
    expectJsonError([&] { none.count(); }, {"empty"});
}

} // namespace
} // namespace qf
