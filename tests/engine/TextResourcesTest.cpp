// Text resources: lookup by name, extension order, and the errors callers see.
#include "engine/TextResources.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

const TextResources resources(std::filesystem::path(QF_TEST_DIR) / "fixtures" / "resources");

TEST(TextResourcesTest, LoadsWholeTextsByName) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"Event 1", "[[[], [[{\"Time\": 0, \"Customers\": [[\"T5_A1\"]]}]]]]\n"},
        {"Notes", "first line\nsecond line\n"},
        {"Both", "{\"from\": \"json\"}"}, // .json is tried first
        {"Bom", "text after the mark"},
        {"Empty", ""},
        {"sub/Deep", "deep text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(resources.exists(c.name));
        EXPECT_EQ(resources.load(c.name), c.text);
    }
}

TEST(TextResourcesTest, MissingOrBadNamesAreErrorsNamingTheResource) {
    // Names are exact: no case folding, no trimming, no extension in the name.
    for (const char* name : {"Missing", "event 1", " Event 1", "Event 1 ", "Event 1.json", "Notes.txt", "sub",
                             "", "../resources/Notes", "/etc/hostname"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(resources.exists(name));
        try {
            resources.load(name);
            ADD_FAILURE() << "loaded";
        } catch (const ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + std::string(name) + "\""), std::string::npos) << e.what();
        }
    }
}

TEST(TextResourcesTest, DefaultsToTheShippedResources) {
    EXPECT_EQ(TextResources().dir(), std::filesystem::path(QF_DATA_DIR) / "resources");
}

} // namespace
} // namespace qf
