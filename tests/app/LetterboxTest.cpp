/*
 * Checks how Letterbox fits the 1920 by 1080 canvas into an output of another shape and maps
 * window points back to logical ones, whose origin is the centre with y running up. resize comes
 * first, and the scale, offsets and mapping follow from it. A point on a bar gives false.
 */
#include "app/Letterbox.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

TEST(Letterbox, FitsTheCanvasAndMapsPointsBack) {
    struct Case {
        int outW, outH, winW, winH;
        float scale, offX, offY;
    };
    // For 1000 by 1000 the width decides: the scale is 1000 / 1920, the canvas is 562.5 high, and
    // each bar takes (1000 - 562.5) / 2 = 218.75.
    const Case cases[] = {
        {1920, 1080, 1920, 1080, 1.0f, 0.0f, 0.0f},   // exact
        {1280, 720, 1280, 720, 2.0f / 3.0f, 0.0f, 0.0f},
        {1000, 1000, 1000, 1000, 1000.0f / 1920.0f, 0.0f, (1000.0f - 1080.0f * 1000.0f / 1920.0f) / 2}, // bars top and bottom
        {3000, 1080, 3000, 1080, 1.0f, 540.0f, 0.0f}, // bars left and right
        {2560, 1440, 1280, 720, 4.0f / 3.0f, 0.0f, 0.0f}, // high-density: output twice the window
    };
    for (const auto& c : cases) {
        Letterbox lb;
        lb.resize(c.outW, c.outH, c.winW, c.winH);
        EXPECT_NEAR(lb.scale(), c.scale, 1e-5f);
        EXPECT_NEAR(lb.offsetX(), c.offX, 1e-3f);
        EXPECT_NEAR(lb.offsetY(), c.offY, 1e-3f);

        // The window's centre is the logical origin; the canvas' top-left corner is (-960, 540).
        Vec2 p;
        ASSERT_TRUE(lb.windowToLogical(c.winW / 2.0f, c.winH / 2.0f, p));
        EXPECT_NEAR(p.x, 0.0f, 1e-2f);
        EXPECT_NEAR(p.y, 0.0f, 1e-2f);
        // Offsets count output pixels but points are given in window units, so they are divided by
        // this ratio, 2 in the high-density row. The added 0.01 keeps the point inside the canvas
        // edge despite rounding.
        float px = static_cast<float>(c.outW) / c.winW;
        ASSERT_TRUE(lb.windowToLogical(c.offX / px + 0.01f, c.offY / px + 0.01f, p));
        EXPECT_NEAR(p.x, -960.0f, 0.1f);
        EXPECT_NEAR(p.y, 540.0f, 0.1f);
        // Fingers report 0..1 over the window.
        ASSERT_TRUE(lb.normalizedToLogical(0.5f, 0.5f, p));
        EXPECT_NEAR(p.x, 0.0f, 1e-2f);
    }
}

TEST(Letterbox, ClicksOnTheBarsHitNothing) {
    Letterbox lb;
    lb.resize(3000, 1080, 3000, 1080);
    Vec2 p;
    // The canvas covers x from 540 to 2460 here, so 100 and 2900 are on the bars, while 600 is 60
    // pixels inside.
    EXPECT_FALSE(lb.windowToLogical(100.0f, 500.0f, p));
    EXPECT_FALSE(lb.windowToLogical(2900.0f, 500.0f, p));
    EXPECT_TRUE(lb.windowToLogical(600.0f, 500.0f, p));
    EXPECT_NEAR(p.x, 60.0f - 960.0f, 1e-3f);
    EXPECT_NEAR(p.y, 40.0f, 1e-3f); // y runs up
}

TEST(Letterbox, CanvasAndLogicalRoundTrip) {
    for (Vec2 l : {Vec2{0, 0}, Vec2{-960, 540}, Vec2{960, -540}, Vec2{123.5f, -77.25f}}) {
        Vec2 back = Canvas::toLogical(Canvas::toCanvas(l));
        EXPECT_FLOAT_EQ(back.x, l.x);
        EXPECT_FLOAT_EQ(back.y, l.y);
    }
    // The round trip alone would also pass if both functions shared a wrong origin; this pins the
    // corner.
    EXPECT_EQ(Canvas::toCanvas({-960, 540}), (Vec2{0, 0}));
}

} // namespace
} // namespace qf
