// The demo scene rendered headless: a few pixels that must be right, not a golden image.
// Drawing and windows need SDL: built with the window front end only.
#if QF_WINDOW
#include "app/ArtLibrary.h"
#include "app/DemoCounter.h"
#include "app/FontLibrary.h"
#include "app/SoftwareCanvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace qf {
namespace {

bool near(Rgb a, Rgb b, int tol = 4) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

class DemoSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine.scenes().loadScene("Demo"));
        engine.step(1.0 / 60.0);
    }
    Rgb at(float x, float y) { return canvas.pixel(static_cast<int>(960 + x), static_cast<int>(540 - y)); }
    // Pixels in a logical rectangle that pass a test.
    template <class Pred>
    int count(float x0, float y0, float x1, float y1, Pred p) {
        int n = 0;
        for (float y = y0; y < y1; y += 2)
            for (float x = x0; x < x1; x += 2) n += p(at(x, y));
        return n;
    }

    Engine engine;
    std::vector<std::string> logs;
    FontLibrary fonts{[this](const std::string& l) { logs.push_back(l); }};
    ArtLibrary art{QF_DATA_DIR "/sprites", fonts, [this](const std::string& l) { logs.push_back(l); }};
    SoftwareCanvas canvas{art, fonts};
};

TEST_F(DemoSceneTest, ScreenshotShowsArtFillsAndText) {
    canvas.render(engine);
    const Rgb back{33, 51, 77}; // the canvas image's colour
    EXPECT_TRUE(near(at(-900, 500), back));
    // The button, orange.
    EXPECT_TRUE(near(at(-200, 60), {242, 140, 38}));
    // The octopus's art, kept to its shape: its reddish body at the middle, the backdrop beside it.
    Rgb octopus = at(-620, -300);
    EXPECT_GT(octopus.r, octopus.b + 60) << int(octopus.r) << "," << int(octopus.g) << "," << int(octopus.b);
    EXPECT_TRUE(near(at(-620 - 150, -300), back));
    // The star's art, yellow at its middle.
    EXPECT_TRUE(near(at(620, -300), {245, 197, 24}, 10));
    // The clock fills three quarters clockwise from twelve: the top-left quarter is empty.
    EXPECT_TRUE(near(at(-660, 220), back));
    EXPECT_TRUE(near(at(-580, 220), {77, 217, 102}, 6));
    // The patience bar stops at 60 %.
    EXPECT_TRUE(near(at(620 - 170, 180), {230, 64, 64}));
    EXPECT_TRUE(near(at(620 + 170, 180), back));
    // The label's text is there: cream pixels in its rectangle.
    auto cream = [](Rgb c) { return c.r > 200 && c.g > 190 && c.b > 120 && c.b < 220; };
    EXPECT_GT(count(-300, -180, 300, -120, cream), 50);
    EXPECT_EQ(canvas.stats().placeholders, 0);
    EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST_F(DemoSceneTest, ATapChangesTheTextOnScreen) {
    auto snapshot = [&] {
        canvas.render(engine);
        std::vector<bool> ink;
        for (float y = -180; y < -120; y += 1)
            for (float x = -300; x < 300; x += 1) {
                Rgb c = at(x, y);
                ink.push_back(c.r > 150 && c.g > 140);
            }
        return ink;
    };
    auto before = snapshot();
    auto same = snapshot();
    engine.input().tapObject(engine.find("Canvas/Tap Button"));
    engine.step(1.0 / 60.0);
    auto after = snapshot();
    auto differ = [](const std::vector<bool>& a, const std::vector<bool>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
        return n;
    };
    EXPECT_EQ(differ(before, same), 0);
    EXPECT_GT(differ(before, after), 500);
}

TEST_F(DemoSceneTest, ACountAtTheTopOfItsRangeStaysThere) {
    auto* counter = engine.find("Canvas")->getComponent<DemoCounter>();
    ASSERT_NE(counter, nullptr);
    counter->count = 2147483647; // as a scene may set it
    engine.input().tapObject(engine.find("Canvas/Tap Button"));
    engine.step(1.0 / 60.0);
    EXPECT_EQ(counter->count, 2147483647);
}

} // namespace
} // namespace qf

#endif // QF_WINDOW
