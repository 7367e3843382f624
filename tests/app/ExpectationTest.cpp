/*
 * Checks the expressions that a script's expect line uses. Expectation::parse turns the text into
 * an object or gives an error, and evaluate looks the path up in a JSON result and returns whether
 * it held, the actual value and the reason. The tests share one fixed result, and select is also
 * called directly to try paths that lead nowhere.
 */
#include "app/Expectation.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

using ojson = nlohmann::ordered_json;

const ojson& result() {
    static const ojson r = ojson::parse(R"({
        "text": "Tapped 2 times", "count": 2, "fill": 0.333333, "activeSelf": false, "label": "3",
        "paths": ["Canvas/A", "Canvas/B/A"], "empty": [],
        "components": {"Image": {"enabled": true, "color": [1, 0.5, 0, 1]}, "Button#2": {"interactable": false}}
    })");
    return r;
}

// An expression that does not parse fails the test here as well as returning false, so a row that
// expects false cannot pass through a typing mistake.
bool holds(const std::string& expr) {
    std::string error;
    auto e = Expectation::parse(expr, error);
    EXPECT_TRUE(e) << expr << ": " << error;
    return e && e->evaluate(result()).held;
}

TEST(Expectation, ComparesWhatTheLastResultPrinted) {
    struct Case {
        const char* expr;
        bool held;
    };
    // A path alone is a truth test: 2 holds, while false and an empty list do not. On numbers,
    // 0.333333 and 0.3333333 are close enough to be equal, but 0.34 is not. "contains" looks for
    // part of a text, an element of a list or a key of an object.
    const Case cases[] = {
        {"text == \"Tapped 2 times\"", true},
        {"text == Tapped 2 times", true}, // an unquoted text
        {"text != Tapped 2 times", false},
        {"text contains 2 times", true},
        {"text !contains 3", true},
        {"count == 2", true},
        {"count == 2.0", true},
        {"count > 1", true},
        {"count >= 2", true},
        {"count < 2", false},
        {"count <= 1.99", false},
        {"fill == 0.3333333", true}, // printed floats compare with a little slack
        {"fill == 0.34", false},
        {"activeSelf == false", true},
        {"activeSelf", false},
        {"count", true},
        {"empty", false},
        {"label == 3", true}, // a label showing 3
        {"label == \"3\"", true},
        {"paths.length == 2", true},
        {"paths[1] == Canvas/B/A", true},
        {"paths.0 == Canvas/A", true},
        {"paths contains \"Canvas/B/A\"", true},
        {"components.Image.color == [1, 0.5, 0, 1]", true},
        {"components.Image.color.1 == 0.5", true},
        {"components contains Image", true},
        {"components.Button#2.interactable == false", true},
        {"text.length == 14", true},
    };
    for (const auto& c : cases) EXPECT_EQ(holds(c.expr), c.held) << c.expr;
}

TEST(Expectation, AMissingValueFailsAndSaysWhere) {
    std::string error;
    auto e = Expectation::parse("components.Text.text == Hi", error);
    ASSERT_TRUE(e);
    auto o = e->evaluate(result());
    EXPECT_FALSE(o.held);
    EXPECT_TRUE(o.actual.is_null());
    EXPECT_NE(o.why.find("components.Text.text"), std::string::npos);

    // In turn: an index past the two elements, a word used as an index, a step into a plain
    // number, and an empty step between two dots.
    for (const char* s : {"paths.5", "paths.x", "count.more", "a..b"}) EXPECT_FALSE(Expectation::select(result(), s)) << s;
}

TEST(Expectation, OrderingANonNumberDoesNotHold) {
    std::string error;
    // Parsing succeeds because the type of the value is known only once there is a result; the
    // refusal comes from evaluate.
    auto e = Expectation::parse("text > 3", error);
    ASSERT_TRUE(e);
    auto o = e->evaluate(result());
    EXPECT_FALSE(o.held);
    EXPECT_NE(o.why.find("not a number"), std::string::npos);
}

} // namespace
} // namespace qf
