// Hostile scene and prefab files: each fails as a data error, fast and in bounded memory, and
// the running scene goes on.
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Platform.h"
#include "engine/SceneFile.h"
#include "engine/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

namespace qf {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>; // path under the data folder -> content

// Builds malformed or oversized scene and prefab files as text, has a real engine load them from a
// temporary folder, and checks how each is refused. The helpers return JSON strings or maps of
// path to content, which write puts on disk beside a plain Live scene. Each table case goes
// through loadScene, checkScene and loadSceneAsync in turn, and Live must still be the active
// scene afterwards. A further test loads large files that stay within the limits, and the last two
// call the JSON functions directly, without an engine.
std::string scene(const std::string& objects) { return R"({"objects": [)" + objects + "]}"; }

// Children nested `depth` levels below Root.
std::string nested(int depth) {
    std::string s;
    // A step adds two levels of JSON, an object and its children array, but one level of scene
    // objects. Root and Leaf come on top, so depth 70 gives a chain of 72 objects.
    for (int i = 0; i < depth; ++i) s += R"({"name": "N", "children": [)";
    s += R"({"name": "Leaf"})";
    for (int i = 0; i < depth; ++i) s += "]}";
    return scene(R"({"name": "Root", "children": [)" + s + "]}");
}

// Each prefab places the one before it `copies` times, with a label of some size: copies^n objects.
Files prefabBomb(int n, int copies) {
    Files f;
    std::string pad(1800, 'x');
    f["prefabs/B0.json"] = R"({"name": "B0", "components": [{"class": "Text", "fields": {"text": ")" + pad + R"("}}]})";
    // Each prefab refers to the one before it, so the total multiplies while the files stay small.
    // With n = 3 and copies = 2, B2 places two B1 and each of those two B0: 1 + 2 + 4 = 7 objects.
    for (int i = 1; i < n; ++i) {
        std::string prev = "B" + std::to_string(i - 1);
        std::string kids;
        for (int k = 0; k < copies; ++k)
            kids += std::string(k ? ", " : "") + R"({"prefab": ")" + prev + R"(", "name": "K)" + std::to_string(k) + R"("})";
        f["prefabs/B" + std::to_string(i) + ".json"] = R"({"name": "B)" + std::to_string(i) + R"(", "children": [)" + kids + "]}";
    }
    f["scenes/Bomb.json"] = scene(R"({"prefab": "B)" + std::to_string(n - 1) + R"("})");
    return f;
}

Files prefabChain(int n) {
    Files f;
    for (int i = 0; i + 1 < n; ++i)
        f["prefabs/C" + std::to_string(i) + ".json"] =
            R"({"name": "C)" + std::to_string(i) + R"(", "children": [{"prefab": "C)" + std::to_string(i + 1) + R"("}]})";
    // Written apart from the loop because it refers to no further prefab, so every file named in
    // the chain exists.
    f["prefabs/C" + std::to_string(n - 1) + ".json"] = R"({"name": "End"})";
    f["scenes/Chain.json"] = scene(R"({"prefab": "C0"})");
    return f;
}

std::string manyMembers(int n) {
    std::string fields;
    for (int i = 0; i < n; ++i) fields += (i ? ", " : "") + std::string("\"f") + std::to_string(i) + "\": 1";
    return scene(R"({"name": "Root", "components": [{"class": "Text", "fields": {)" + fields + "}}]}");
}

struct Case {
    const char* name;
    // A function and not the content itself, so the large file sets are built one at a time as
    // their case runs.
    std::function<Files()> files; // must hold scenes/<name>.json unless the scene is named inside
    const char* scene;
    const char* file; // the file the message names, relative to the data folder ("" for any)
    // Compared exactly unless it is *, which accepts any path. Empty means that the error names no
    // object, as when the JSON itself fails to parse.
    const char* path;
    // Compared exactly in every case, so an empty string demands that the error names no field.
    const char* field;
    const char* detail;
};

class HostileSceneFileTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dir = fs::path(::testing::TempDir()) / ("qf-hostile-" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }

    void write(const Files& files) {
        // Starts from an empty folder, so files of the previous case cannot stand in for this
        // one's.
        fs::remove_all(dir);
        fs::create_directories(dir / "scenes");
        fs::create_directories(dir / "prefabs");
        std::ofstream(dir / "scenes" / "Live.json") << scene(R"({"name": "Alive"})");
        // Binary mode keeps the bytes as given. The stream is a temporary, so each file is closed,
        // and its content written out, before an engine reads it.
        for (auto& [path, text] : files) std::ofstream(dir / path, std::ios::binary) << text;
    }
};

TEST_F(HostileSceneFileTest, EachIsADataErrorAndTheRunningSceneGoesOn) {
    // The limits act at different stages. 1e999 does not fit a double, so parsing fails before any
    // object is known; 1e300 does but exceeds a float, so the error can name Root and its size.
    // Likewise nested(6000) breaks the JSON limit of 256, while nested(70), 145 levels of JSON,
    // passes it and breaks the object limit of 64. In the chain, C0 to C15 are 16 prefabs, so the
    // error belongs to C15, which asks for one more.
    const Case cases[] = {
        {"number past a double", [] { return Files{{"scenes/Huge.json", scene(R"({"name": "Root", "size": [1e999, 1]})")}}; },
         "Huge", "scenes/Huge.json", "", "", "number overflow"},
        {"number past a float", [] { return Files{{"scenes/Wide.json", scene(R"({"name": "Root", "size": [1e300, 1]})")}}; },
         "Wide", "scenes/Wide.json", "Root", "size", "expected [width, height]"},
        {"float field past a float",
         [] { return Files{{"scenes/Fast.json", scene(R"({"name": "Root", "transform": {"rotation": -1e39}})")}}; }, "Fast",
         "scenes/Fast.json", "Root", "transform.rotation", "expected degrees"},
        {"children 6,000 deep", [] { return Files{{"scenes/Deep.json", nested(6000)}}; }, "Deep", "scenes/Deep.json", "", "",
         "nest deeper than 256"},
        {"objects past the depth limit", [] { return Files{{"scenes/Deepish.json", nested(70)}}; }, "Deepish",
         "scenes/Deepish.json", "*", "children", "objects nest deeper than 64"},
        {"a chain of 2,000 prefabs", [] { return prefabChain(2000); }, "Chain", "prefabs/C15.json", "*", "prefab", "prefabs nest deeper than 16"},
        {"26 prefabs that double", [] { return prefabBomb(26, 2); }, "Bomb", "", "*", "prefab", "prefabs nest deeper than 16"},
        {"10 prefabs that grow eightfold", [] { return prefabBomb(10, 8); }, "Bomb", "", "*", "", "at most 16 MB"},
        {"an absolute prefab name", [] { return Files{{"scenes/Abs.json", scene(R"({"prefab": "/etc/passwd"})")}}; }, "Abs",
         "scenes/Abs.json", "/etc/passwd", "prefab", "a prefab name may not"},
        {"a prefab name climbing out",
         [] { return Files{{"scenes/Up.json", scene(R"({"prefab": "../scenes/Live"})")}}; }, "Up", "scenes/Up.json",
         "../scenes/Live", "prefab", "a prefab name may not"},
        {"a prefab name with a NUL",
         [] { return Files{{"scenes/Nul Name.json", scene(R"({"prefab": "x\u0000/../../etc/passwd", "name": "X"})")}}; },
         "Nul Name", "scenes/Nul Name.json", "X", "prefab", "a prefab name may not"},
        {"a key twice", [] { return Files{{"scenes/Twice.json", R"({"objects": [{"name": "A"}], "objects": [{"name": "B"}]})"}}; },
         "Twice", "scenes/Twice.json", "", "", "\"objects\" appears twice"},
        {"a field twice",
         [] { return Files{{"scenes/Field Twice.json", scene(R"({"name": "Root", "components": [{"class": "Text", "fields": {"text": "a", "text": "b"}}]})")}}; },
         "Field Twice", "scenes/Field Twice.json", "", "", "\"text\" appears twice in the object at [\"objects\"][0][\"components\"][0][\"fields\"]"},
        {"bytes after a NUL",
         [] { return Files{{"scenes/Nul.json", scene(R"({"name": "Root"})") + std::string(1, '\0') + "garbage"}}; }, "Nul",
         "scenes/Nul.json", "", "", "NUL byte"},
        {"50,000 members", [] { return Files{{"scenes/Members.json", manyMembers(50000)}}; }, "Members", "scenes/Members.json",
         "Root", "Text.f0", "unknown field"},
        {"a reference index past 32 bits",
         [] {
             // 4294967296 is 2^32, which cut down to 32 bits would be 0, the index of the Text
             // that does exist. It must be refused, not wrapped.
             return Files{{"scenes/Ref Index.json",
                           scene(R"({"name": "Root", "components": [{"class": "Dropdown", "fields": {"captionText": {"object": "Root", "component": "Text", "index": 4294967296}}}, {"class": "Text"}]})")}};
         },
         "Ref Index", "scenes/Ref Index.json", "Root", "Dropdown.captionText", "expected a reference"},
        {"an override index past 32 bits",
         [] {
             // Lamp has one Image, so here too an index wrapped to 0 would find a component and
             // quietly apply the override.
             return Files{{"prefabs/Lamp.json", R"({"name": "Lamp", "components": [{"class": "Image"}]})"},
                          {"scenes/Override Index.json",
                           scene(R"({"prefab": "Lamp", "overrides": [{"component": "Image", "index": 4294967296, "field": "color", "value": [1, 0, 0]}]})")}};
         },
         "Override Index", "scenes/Override Index.json", "Lamp", "overrides[0].index", "within 32 bits"},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.files());
        EngineConfig config;
        config.dataDir = dir;
        Engine engine(std::move(config));
        SceneManager& scenes = engine.scenes();
        ASSERT_TRUE(scenes.loadScene("Live"));
        engine.step(1.0 / 60);

        EXPECT_FALSE(scenes.loadScene(c.scene));
        EXPECT_THAT(scenes.lastError(), HasSubstr(c.detail));
        // loadScene reports through its return value and lastError; checkScene throws, which gives
        // access to the separate parts of the error.
        try {
            scenes.checkScene(c.scene);
            ADD_FAILURE() << "no error";
        } catch (const SceneError& e) {
            if (*c.file) {
                EXPECT_THAT(e.file, EndsWith(c.file));
            }
            if (std::string(c.path) != "*") {
                EXPECT_EQ(e.objectPath, c.path);
            }
            EXPECT_EQ(e.field, c.field);
            EXPECT_THAT(e.detail, HasSubstr(c.detail));
        }

        // Loading behind a loading screen: the operation fails and the frames go on.
        auto op = scenes.loadSceneAsync(c.scene);
        // Ends after 10 frames at the latest, so an operation that never finishes cannot hang the
        // test.
        for (int i = 0; i < 10 && !op->isDone(); ++i) engine.step(1.0 / 60);
        EXPECT_TRUE(op->failed());
        EXPECT_THAT(op->error(), HasSubstr(c.detail));
        engine.step(1.0 / 60);
        EXPECT_EQ(scenes.activeSceneName(), "Live");
        EXPECT_NE(engine.find("Alive"), nullptr);
    }
}

// prefabBomb(13, 2) gives 2^13 - 1 = 8,191 objects. Its 4,096 labels of 1,800 characters come to
// about 7.4 million, under the 16 MB limit.
TEST_F(HostileSceneFileTest, TheLimitsLeaveRoomForRealScenes) {
    // 15 prefab levels, 63 objects deep in all, 8,000 objects: all within the limits.
    Files f = prefabBomb(13, 2);
    // Root, 62 nested objects and Leaf make a chain of 64, the deepest that the object limit
    // allows.
    f["scenes/Deep Enough.json"] = nested(62);
    write(f);
    EngineConfig config;
    config.dataDir = dir;
    Engine engine(std::move(config));
    EXPECT_TRUE(engine.scenes().loadScene("Bomb")) << engine.scenes().lastError();
    EXPECT_TRUE(engine.scenes().loadScene("Deep Enough")) << engine.scenes().lastError();
}

TEST(StrictJsonTest, ErrorsOfOurOwnDataFilesAreJsonErrors) {
    struct JCase {
        // A std::string because one text has a NUL in the middle, where a plain C string would
        // end.
        std::string text;
        const char* detail;
    };
    const JCase cases[] = {
        {"[1e999]", "number overflow"},
        {R"({"a": 1, "a": 2})", "\"a\" appears twice"},
        {std::string("[1]") + '\0' + "x", "NUL byte"},
        {std::string(300, '[') + std::string(300, ']'), "nest deeper than 256"},
        {"[1] 2", "syntax error"},
    };
    for (const auto& c : cases) {
        try {
            Json::parse(c.text);
            ADD_FAILURE() << c.text.substr(0, 20);
        } catch (const JsonError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.detail));
        }
    }
    // Order is kept and many members parse: the ordered form fills objects without a search.
    std::string big = "{";
    for (int i = 0; i < 50000; ++i) big += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    big += "}";
    auto j = parseStrict<nlohmann::ordered_json>(big);
    ASSERT_EQ(j.size(), 50000u);
    EXPECT_EQ(j.begin().key(), "k0");
    EXPECT_EQ(j["k49999"], 49999);
}

TEST(StrictJsonTest, BriefValuesNeverWalkTheWholeValue) {
    nlohmann::json deep = 1;
    // Wraps the value in 10,000 arrays. Moving it at each step avoids copying all the levels built
    // so far.
    for (int i = 0; i < 10000; ++i) {
        nlohmann::json outer = nlohmann::json::array();
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    // The full text would be 20,001 characters, 10,000 brackets on either side of the 1, so the
    // result is cut exactly at the limit.
    EXPECT_EQ(briefJson(deep, 20).size(), 20u);
    nlohmann::json longText = std::string(1 << 20, 'y') + "\xC3\xA9";
    EXPECT_LE(briefJson(longText, 60).size(), 60u);
    EXPECT_EQ(briefJson(nlohmann::json::parse(R"({"a":[1,2]})")), R"({"a":[1,2]})");
    // A cut never splits a character.
    std::string accents;
    // Each accented letter takes two bytes, 80 in all, so a cut near byte 30 could fall inside
    // one.
    for (int i = 0; i < 40; ++i) accents += "\xC3\xA9";
    std::string b = briefJson(nlohmann::json(accents), 30);
    // dump throws on invalid UTF-8, so half a character left at the cut would show here.
    EXPECT_NO_THROW(nlohmann::json(b).dump());
}

} // namespace
} // namespace qf
