// Drawing and windows need SDL: built with the window front end only.
#if QF_WINDOW
#include "app/ArtLibrary.h"
#include "app/FontLibrary.h"
#include "app/SceneRenderer.h"
#include "app/SoftwareCanvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SpriteLibrary.h"
#include "engine/Text.h"

#include <SDL.h>
#include <SDL_image.h>

#include "support/ArtDirFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace qf {
namespace {

namespace fs = std::filesystem;

const Rgb background{SceneRenderer::backgroundR, SceneRenderer::backgroundG, SceneRenderer::backgroundB};

// Compares channel by channel, allowing for the rounding that blending and scaling introduce. The
// channels widen to int before subtracting, so a negative difference is handled correctly.
bool near(Rgb a, Rgb b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

std::string str(Rgb c) { return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")"; }

// The tests share one pattern: build objects in the engine, render them to a software canvas, then
// read single pixels back. Positions are given from the centre of a 1920 x 1080 scene with y up.
class SceneRendererTest : public test::ArtDirFixture {
protected:
    SceneRendererTest() : ArtDirFixture("qf-render-") {}

    // Without a parent the box becomes a root object, and with one its position is relative to
    // that parent. The object is returned so a test can still turn it, give it a sprite or switch
    // it off.
    GameObject* box(const std::string& name, Vec2 pos, Vec2 size, Color c, GameObject* parent = nullptr) {
        GameObject* o = engine.createObject(name, parent);
        o->transform().localPosition = pos;
        o->size = size;
        o->addComponent<Image>()->color = c;
        return o;
    }

    // Canvas pixel of a logical position (centre origin, y up).
    Rgb at(SoftwareCanvas& c, float x, float y) { return c.pixel(static_cast<int>(960 + x), static_cast<int>(540 - y)); }

    Engine engine;
};

TEST_F(SceneRendererTest, ImagesDrawInSiblingOrderWithTheirColour) {
    GameObject* back = box("Back", {0, 0}, {400, 200}, {1, 0, 0, 1});
    box("Front", {100, 0}, {100, 100}, {0, 0, 1, 1});
    box("Child", {-100, 0}, {50, 50}, {0, 1, 0, 1}, back); // children draw over their parent
    // The inactive object and the disabled image are both white and lie over the red box, so a red
    // pixel at their positions shows that neither was drawn.
    GameObject* hidden = box("Hidden", {0, 0}, {20, 20}, {1, 1, 1, 1});
    hidden->setActive(false);
    box("Disabled", {-150, 50}, {20, 20}, {1, 1, 1, 1})->getComponent<Image>()->setEnabled(false);

    SoftwareCanvas c(*art, *fonts);
    ASSERT_TRUE(c.valid()) << c.error();
    c.render(engine);
    EXPECT_TRUE(near(at(c, 0, 0), {255, 0, 0})) << str(at(c, 0, 0));
    EXPECT_TRUE(near(at(c, 100, 0), {0, 0, 255}));
    EXPECT_TRUE(near(at(c, -100, 0), {0, 255, 0}));
    EXPECT_TRUE(near(at(c, -150, 50), {255, 0, 0}));
    EXPECT_TRUE(near(at(c, 0, 150), background));
    EXPECT_TRUE(near(c.pixel(0, 0), background));
    // Back, Front and Child count. The inactive and the disabled ones do not.
    EXPECT_EQ(c.stats().images, 3);
}

TEST_F(SceneRendererTest, AlphaBlendsOverWhatIsBelow) {
    box("Half", {0, 0}, {100, 100}, {1, 1, 1, 0.5f});
    box("Gone", {200, 0}, {100, 100}, {1, 1, 1, 0});
    SoftwareCanvas c(*art, *fonts);
    c.render(engine);
    // Half opacity averages white with the background in each channel: a background value of 55
    // would give (255 + 55) / 2 = 155. The wider tolerance below allows for 0.5 not being exact in
    // 8-bit alpha.
    Rgb mid{static_cast<uint8_t>((255 + background.r) / 2), static_cast<uint8_t>((255 + background.g) / 2),
            static_cast<uint8_t>((255 + background.b) / 2)};
    EXPECT_TRUE(near(at(c, 0, 0), mid, 4)) << str(at(c, 0, 0));
    EXPECT_TRUE(near(at(c, 200, 0), background));
}

TEST_F(SceneRendererTest, FillsCutTheImage) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        Vec2 filled, empty; // offsets from the centre of a 200 x 200 image
    };
    // Offsets lie within 100 of the centre, y up. A quarter filled from the right covers x from 50
    // to 100, so 80 is inside and 0 is not. Three quarters clockwise from the bottom pass left,
    // top and right, leaving only the lower right quarter empty.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, true, 0.5f, {-50, 0}, {50, 0}},
        {FillMethod::Horizontal, FillOrigin::Right, true, 0.25f, {80, 0}, {0, 0}},
        {FillMethod::Vertical, FillOrigin::Bottom, true, 0.25f, {0, -80}, {0, 0}},
        {FillMethod::Vertical, FillOrigin::Top, true, 0.5f, {0, 50}, {0, -50}},
        // A clock hand from twelve o'clock: a quarter clockwise covers the top right.
        {FillMethod::Radial360, FillOrigin::Top, true, 0.25f, {50, 50}, {-50, 50}},
        {FillMethod::Radial360, FillOrigin::Top, false, 0.25f, {-50, 50}, {50, 50}},
        {FillMethod::Radial360, FillOrigin::Bottom, true, 0.75f, {50, 50}, {50, -50}},
        {FillMethod::Radial360, FillOrigin::Right, true, 0.5f, {0, -50}, {0, 50}},
    };
    for (const auto& k : cases) {
        engine.clearScene();
        GameObject* o = box("Timer", {0, 0}, {200, 200}, {0, 1, 0, 1});
        Image* img = o->getComponent<Image>();
        img->fillMethod = k.method;
        img->fillOrigin = k.origin;
        img->fillClockwise = k.clockwise;
        img->setFillAmount(k.amount);
        SoftwareCanvas c(*art, *fonts);
        c.render(engine);
        EXPECT_TRUE(near(at(c, k.filled.x, k.filled.y), {0, 255, 0})) << static_cast<int>(k.method) << " " << k.amount;
        EXPECT_TRUE(near(at(c, k.empty.x, k.empty.y), background)) << static_cast<int>(k.method) << " " << k.amount;
    }
}

TEST_F(SceneRendererTest, AnEmptyFillDrawsNothingAndNoFillIgnoresTheAmount) {
    Image* empty = box("Empty", {-200, 0}, {100, 100}, {1, 1, 1, 1})->getComponent<Image>();
    empty->fillMethod = FillMethod::Horizontal;
    empty->setFillAmount(0);
    // No fill method is set here, so the amount must have no effect. If it were applied from the
    // left, the image would end at x = 160 and the sample at 240 would show background.
    box("Plain", {200, 0}, {100, 100}, {1, 1, 1, 1})->getComponent<Image>()->setFillAmount(0.1f);
    SoftwareCanvas c(*art, *fonts);
    c.render(engine);
    EXPECT_TRUE(near(at(c, -200, 0), background));
    EXPECT_TRUE(near(at(c, 240, 0), {255, 255, 255}));
}

TEST_F(SceneRendererTest, RotationAndScaleFollowTheTransform) {
    GameObject* bar = box("Bar", {0, 0}, {400, 40}, {1, 1, 0, 1});
    // The 400-unit length now runs vertically, reaching 200 above and below the centre, so (0,
    // 150) is on the bar and (150, 0) is beside it.
    bar->transform().localRotation = 90; // now upright
    GameObject* parent = engine.createObject("Parent");
    parent->transform().localScale = {2, 2};
    parent->transform().localPosition = {-600, 0};
    // The parent doubles the child's 50 units to 100, so the child reaches 50 either side of x =
    // -600. The samples at 45 and 55 straddle that edge.
    box("Scaled", {0, 0}, {50, 50}, {0, 1, 1, 1}, parent);
    SoftwareCanvas c(*art, *fonts);
    c.render(engine);
    EXPECT_TRUE(near(at(c, 0, 150), {255, 255, 0}));
    EXPECT_TRUE(near(at(c, 150, 0), background));
    EXPECT_TRUE(near(at(c, -600 + 45, 0), {0, 255, 255}));
    EXPECT_TRUE(near(at(c, -600 + 55, 0), background));
}

TEST_F(SceneRendererTest, MissingArtDrawsItsPlaceholderAndLogsOnce) {
    GameObject* o = box("Steak", {0, 0}, {300, 200}, {1, 1, 1, 1});
    o->getComponent<Image>()->sprite = engine.sprites().get("no_such_steak");
    box("Again", {-500, 0}, {300, 200}, {1, 1, 1, 1})->getComponent<Image>()->sprite = engine.sprites().get("no_such_steak");
    SoftwareCanvas c(*art, *fonts);
    c.render(engine);
    // Rendering twice shows two things at once: the log line is not repeated in a later frame, and
    // the placeholder count starts again with each frame, giving 2 and not 4.
    c.render(engine);
    Rgb want = ArtLibrary::placeholderColor("no_such_steak");
    // Inside the border, clear of the name in the middle.
    EXPECT_TRUE(near(at(c, 0, 75), want)) << str(at(c, 0, 75)) << " want " << str(want);
    EXPECT_TRUE(near(at(c, -500, -75), want));
    EXPECT_EQ(c.stats().placeholders, 2);
    // The name is written in it: some pixels along the middle differ from the box colour.
    int ink = 0;
    for (int x = -100; x < 100; ++x)
        for (int y = -30; y <= 30; y += 5) ink += !near(at(c, static_cast<float>(x), static_cast<float>(y)), want, 30);
    // The tolerance of 30 is far looser than for a plain colour check, so only pixels clearly
    // different from the box colour count as lettering.
    EXPECT_GT(ink, 10);
    int mentions = 0;
    for (auto& l : logs) mentions += l.find("no_such_steak") != std::string::npos;
    // Two boxes drawn in two frames ask for the missing art four times, yet its name may appear in
    // one log line only.
    EXPECT_EQ(mentions, 1);
}

TEST_F(SceneRendererTest, PlaceholderColoursAreStableAndTellNamesApart) {
    EXPECT_EQ(ArtLibrary::placeholderColor("Steak"), ArtLibrary::placeholderColor("Steak"));
    // Even a single added space must lead to another colour.
    EXPECT_NE(ArtLibrary::placeholderColor("Steak"), ArtLibrary::placeholderColor("Stea k"));
    EXPECT_NE(ArtLibrary::placeholderColor("Juice"), ArtLibrary::placeholderColor("Cake"));
}

TEST_F(SceneRendererTest, PngAndSvgArtIsDrawnAndSized) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(s, (dir / "magenta.png").string().c_str()), 0);
    SDL_FreeSurface(s);
    std::ofstream(dir / "blue.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" viewBox="0 0 64 32">
<rect x="0" y="0" width="64" height="32" fill="#0000ff"/></svg>)";
    // This drawing has no width or height, so its size has to come from the view box.
    std::ofstream(dir / "boxed.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 10"></svg>)";

    float w = 0, h = 0;
    ASSERT_TRUE(ArtLibrary::artFileSize(dir / "magenta.png", w, h));
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 4);
    ASSERT_TRUE(ArtLibrary::artFileSize(dir / "blue.svg", w, h));
    EXPECT_EQ(w, 64);
    ASSERT_TRUE(ArtLibrary::artFileSize(dir / "boxed.svg", w, h));
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 10);
    // The count covers the three files written above, one PNG and two SVGs.
    EXPECT_EQ(ArtLibrary::registerArtSizes(dir, engine.sprites()), 3);
    EXPECT_EQ(*engine.sprites().artSize("blue"), (Vec2{64, 32}));

    // The boxes are square while the art is not, and the art is stretched to the box: the 8 x 4
    // picture fills 100 x 100.
    box("M", {-200, 0}, {100, 100}, {1, 1, 1, 1})->getComponent<Image>()->sprite = engine.sprites().get("magenta");
    box("B", {200, 0}, {100, 100}, {1, 1, 1, 1})->getComponent<Image>()->sprite = engine.sprites().get("blue");
    // Magenta (255, 0, 255) multiplied by a tint without red leaves (0, 0, 255), which is why pure
    // blue is expected from this box.
    box("Tinted", {0, 300}, {100, 100}, {0, 1, 1, 1})->getComponent<Image>()->sprite = engine.sprites().get("magenta");
    // Drawn after the tinted copy of the same art, turned so it takes the triangle path: untinted.
    GameObject* turned = box("Turned", {0, -300}, {100, 100}, {1, 1, 1, 1});
    turned->getComponent<Image>()->sprite = engine.sprites().get("magenta");
    // The rotation forces the other drawing path. A tint left behind on the shared texture would
    // turn this box blue as well.
    turned->transform().localRotation = 30;
    SoftwareCanvas c(*art, *fonts);
    c.render(engine);
    EXPECT_TRUE(near(at(c, 0, -300), {255, 0, 255})) << str(at(c, 0, -300));
    EXPECT_TRUE(near(at(c, -200, 0), {255, 0, 255})) << str(at(c, -200, 0));
    EXPECT_TRUE(near(at(c, 200, 0), {0, 0, 255})) << str(at(c, 200, 0));
    EXPECT_TRUE(near(at(c, 0, 300), {0, 0, 255})) << str(at(c, 0, 300)); // tint multiplies
    EXPECT_EQ(c.stats().placeholders, 0);
    EXPECT_TRUE(logs.empty()) << logs.front();
}

// One rounded panel serves every size: the border keeps its size, the middle stretches.
TEST_F(SceneRendererTest, SlicedImagesKeepTheirBorderWhenStretched) {
    // The art is a red frame 20 units wide round a blue middle, so the colour of a pixel tells
    // whether it came from the border or from the stretched part.
    std::ofstream(dir / "frame.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<rect width="100" height="100" fill="#ff0000"/><rect x="20" y="20" width="60" height="60" fill="#0000ff"/></svg>)";
    ArtLibrary::registerArtSizes(dir, engine.sprites());
    struct Case {
        Vec2 size;
        float scale, rotation;
        float border; // on screen, in logical units
    };
    // The border on screen is the slice border of 20 times the scale. In the last case two borders
    // need 40 units but the height is only 30, so they shrink by three quarters to 15, on the long
    // sides as well.
    const Case cases[] = {
        {{600, 300}, 1, 0, 20},
        {{600, 300}, 2, 0, 40},
        {{300, 600}, 1, 90, 20}, // turned: the triangle path
        {{60, 30}, 1, 0, 15},    // smaller than both borders: they shrink evenly
    };
    const Rgb red{255, 0, 0}, blue{0, 0, 255};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.size.x) + "x" + std::to_string(k.size.y) + " scale " + std::to_string(k.scale));
        engine.clearScene();
        GameObject* o = box("Panel", {0, 0}, k.size, {1, 1, 1, 1});
        Image* img = o->getComponent<Image>();
        img->sprite = engine.sprites().get("frame");
        img->sliced = true;
        img->sliceBorder = 20;
        img->sliceScale = k.scale;
        o->transform().localRotation = k.rotation;
        SoftwareCanvas c(*art, *fonts);
        c.render(engine);
        // Screen half sizes after the turn.
        float hx = (k.rotation == 0 ? k.size.x : k.size.y) * 0.5f, hy = (k.rotation == 0 ? k.size.y : k.size.x) * 0.5f;
        // After a quarter turn width and height change places on screen, so the 300 x 600 panel is
        // probed as 600 x 300.
        float b = k.border;
        // The probes sit halfway into the border on each side. For the first case that is x = -300
        // + 10 = -290.
        EXPECT_TRUE(near(at(c, -hx + b * 0.5f, 0), red, 8)) << str(at(c, -hx + b * 0.5f, 0));
        EXPECT_TRUE(near(at(c, hx - b * 0.5f, 0), red, 8));
        EXPECT_TRUE(near(at(c, 0, hy - b * 0.5f), red, 8));
        EXPECT_TRUE(near(at(c, 0, -hy + b * 0.5f), red, 8));
        // The blue middle is probed only where some is left. The 60 x 30 panel has a half height
        // of 15, equal to its border, so nothing remains between top and bottom.
        if (hx > b + 4 && hy > b + 4) {
            EXPECT_TRUE(near(at(c, -hx + b + 4, 0), blue, 8)) << str(at(c, -hx + b + 4, 0));
            EXPECT_TRUE(near(at(c, 0, hy - b - 4), blue, 8));
            EXPECT_TRUE(near(at(c, 0, 0), blue, 8));
        }
        EXPECT_EQ(c.stats().placeholders, 0);
    }

    // A bar's fill keeps its rounded end: the border moves to where the fill stops.
    {
        engine.clearScene();
        GameObject* o = box("Bar", {0, 0}, {600, 100}, {1, 1, 1, 1});
        Image* img = o->getComponent<Image>();
        img->sprite = engine.sprites().get("frame");
        img->sliced = true;
        img->sliceBorder = 20;
        img->fillMethod = FillMethod::Horizontal;
        // Half of the 600 units fills x from -300 to 0. The right border then covers -20 to 0, so
        // -10 is red, while 10 lies past the end and shows background.
        img->setFillAmount(0.5f);
        SoftwareCanvas c(*art, *fonts);
        c.render(engine);
        EXPECT_TRUE(near(at(c, -290, 0), red, 8));
        EXPECT_TRUE(near(at(c, -150, 0), blue, 8));
        EXPECT_TRUE(near(at(c, -10, 0), red, 8)) << str(at(c, -10, 0));
        EXPECT_TRUE(near(at(c, 10, 0), background, 3));
    }

    // At a scale that puts the parts' edges between output pixels, no gap shows the canvas through.
    {
        engine.clearScene();
        GameObject* o = box("Panel", {0, 0}, {601, 301}, {1, 1, 1, 1});
        Image* img = o->getComponent<Image>();
        img->sprite = engine.sprites().get("frame");
        img->sliced = true;
        img->sliceBorder = 20;
        // The width limits the scale here, 1013 / 1920 or about 0.528, so slice edges seldom fall
        // on whole pixels and a rounding gap between neighbouring parts would show.
        SoftwareCanvas c(*art, *fonts, 1013, 571);
        c.render(engine);
        float s = 1013.0f / 1920.0f;
        // The scans run along the top border, through the middle row and down the left border,
        // crossing the joins between parts. Offsets of 290 and 140 stay inside the border strips,
        // whose outer edges are at 300.5 and 150.5.
        int gaps = 0;
        for (int x = static_cast<int>(506 - 290 * s); x < static_cast<int>(506 + 290 * s); ++x)
            for (int y : {static_cast<int>(285 - 140 * s), 285})
                gaps += near(c.pixel(x, y), background, 12);
        for (int y = static_cast<int>(285 - 140 * s); y < static_cast<int>(285 + 140 * s); ++y)
            gaps += near(c.pixel(static_cast<int>(506 - 290 * s), y), background, 12);
        EXPECT_EQ(gaps, 0);
    }

    // Clones carry the slicing like every field.
    engine.clearScene();
    GameObject* o = box("Panel", {0, 0}, {200, 100}, {1, 1, 1, 1});
    o->getComponent<Image>()->sliced = true;
    o->getComponent<Image>()->sliceBorder = 12;
    o->getComponent<Image>()->sliceScale = 1.5f;
    // The values set above are distinctive, so a copy holding them must have taken them from the
    // original object.
    Image* copy = engine.instantiate(*o)->getComponent<Image>();
    EXPECT_TRUE(copy->sliced);
    EXPECT_EQ(copy->sliceBorder, 12);
    EXPECT_EQ(copy->sliceScale, 1.5f);
}

TEST_F(SceneRendererTest, ArtNamesCannotLeaveTheSpritesFolder) {
    // Climbing out of the folder, giving an absolute path and giving no name at all each return an
    // empty path.
    EXPECT_TRUE(art->findArt("../secret").empty());
    EXPECT_TRUE(art->findArt("/etc/passwd").empty());
    EXPECT_TRUE(art->findArt("").empty());
}

TEST_F(SceneRendererTest, TextIsWrittenInItsColourAndAlignment) {
    ASSERT_TRUE(fonts->available()) << "DejaVu Sans is needed (fonts-dejavu-core)";
    struct Case {
        TextAlignment align;
        float inkX0, inkX1; // where ink must be, relative to the rectangle's centre
        float noInkX0, noInkX1;
    };
    // The box is 800 wide, so its edges are at -400 and 400. Each alignment must put ink near its
    // own place and none near an edge the text should not reach.
    const Case cases[] = {
        {TextAlignment::MiddleLeft, -400, -300, 300, 400},
        {TextAlignment::MiddleCenter, -60, 60, 300, 400},
        {TextAlignment::MiddleRight, 300, 400, -400, -300},
    };
    for (const auto& k : cases) {
        engine.clearScene();
        GameObject* o = engine.createObject("Label");
        o->size = {800, 100};
        Text* t = o->addComponent<Text>();
        t->text = "WWWWWWWW";
        t->fontSize = 60;
        t->color = {1, 1, 1, 1};
        t->alignment = k.align;
        SoftwareCanvas c(*art, *fonts);
        c.render(engine);
        // Counts light pixels between two x positions in a band 60 units high round the centre
        // line. Every column but only every third row is read, which is enough for wide glyphs.
        auto inkIn = [&](float x0, float x1) {
            int n = 0;
            for (float x = x0; x < x1; x += 1)
                for (float y = -30; y < 30; y += 3) n += at(c, x, y).r > 200;
            return n;
        };
        EXPECT_GT(inkIn(k.inkX0, k.inkX1), 20) << static_cast<int>(k.align);
        EXPECT_EQ(inkIn(k.noInkX0, k.noInkX1), 0) << static_cast<int>(k.align);
        EXPECT_EQ(c.stats().texts, 1);
    }
}

// Titles use the rounded display face; an outline rings the glyphs and a shadow sits behind them.
TEST_F(SceneRendererTest, DisplayTextHasItsOwnFaceOutlineAndShadow) {
    ASSERT_TRUE(fonts->hasDisplayFont()) << "data/fonts/Fredoka-SemiBold.ttf is missing";
    // Draws the same title on a new canvas and sorts its pixels into white glyph, black outline
    // and red shadow. The limits are strict, so blended edge pixels mostly fall into none of these
    // groups.
    auto label = [&](TextFont face, Color outline, Color shadow) {
        engine.clearScene();
        GameObject* o = engine.createObject("Title");
        o->size = {800, 160};
        Text* t = o->addComponent<Text>();
        t->text = "Play 1280";
        t->fontSize = 90;
        t->color = {1, 1, 1, 1};
        t->font = face;
        t->outlineColor = outline;
        t->outlineWidth = 5;
        t->shadowColor = shadow;
        t->shadowOffset = {8, -8};
        SoftwareCanvas c(*art, *fonts);
        c.render(engine);
        struct Ink {
            std::vector<bool> white;
            int black = 0, red = 0, whites = 0;
        } ink;
        for (int y = -80; y < 80; ++y)
            for (int x = -400; x < 400; ++x) {
                Rgb p = at(c, static_cast<float>(x), static_cast<float>(y));
                bool w = p.r > 200 && p.g > 200 && p.b > 200;
                // Pixels are stored in a fixed scan order, so the same index means the same
                // position in every run and two faces can be compared entry by entry.
                ink.white.push_back(w);
                ink.whites += w;
                ink.black += p.r < 12 && p.g < 12 && p.b < 12;
                ink.red += p.r > 200 && p.g < 40 && p.b < 40;
            }
        return ink;
    };
    // The outline width and the shadow offset stay set, but a fully transparent colour must draw
    // nothing, which the black and red counts check.
    const Color none{0, 0, 0, 0};
    auto body = label(TextFont::Body, none, none);
    auto display = label(TextFont::Display, none, none);
    ASSERT_GT(body.whites, 500);
    ASSERT_GT(display.whites, 500);
    // Counts the positions that are white in one face and not in the other. Letters of the same
    // shape in the same place would give zero.
    int differ = 0;
    for (size_t i = 0; i < body.white.size(); ++i) differ += body.white[i] != display.white[i];
    EXPECT_GT(differ, body.whites / 4) << "the display face draws other glyphs";
    EXPECT_EQ(display.black + display.red, 0);

    auto ringed = label(TextFont::Display, {0, 0, 0, 1}, {1, 0, 0, 1});
    EXPECT_GT(ringed.black, display.whites / 3) << "an outline round the glyphs";
    // The shadow moves 8 units right and down while the outline reaches only 5, so a strip of it
    // stays uncovered.
    EXPECT_GT(ringed.red, 100) << "the shadow shows past the outline";
    // Up to a quarter of the white may be lost, since an outline can darken the soft edges of the
    // glyphs.
    EXPECT_GT(ringed.whites, display.whites * 3 / 4) << "the glyphs stay on top";
}

TEST_F(SceneRendererTest, LongTextWrapsInsideItsRectangle) {
    ASSERT_TRUE(fonts->available());
    GameObject* o = engine.createObject("Tip");
    o->size = {300, 400};
    Text* t = o->addComponent<Text>();
    t->text = "Tap the steak to cook it and tap it again to serve";
    t->fontSize = 40;
    t->color = {1, 1, 1, 1};
    SoftwareCanvas c(*art, *fonts);
    c.render(engine);
    int outside = 0, rows = 0;
    for (float y = -200; y < 200; y += 2) {
        bool any = false;
        for (float x = -400; x < 400; x += 2) {
            bool ink = at(c, x, y).r > 200;
            any |= ink;
            // The rectangle reaches 150 either side of the centre, and 2 more units are allowed
            // for soft glyph edges.
            if (ink && (x < -152 || x > 152)) ++outside;
        }
        rows += any;
    }
    EXPECT_EQ(outside, 0);
    // Rows are 2 units apart, so more than 60 inked rows mean over 120 units of text height, more
    // than a single line at size 40 can cover.
    EXPECT_GT(rows, 60); // several lines, not one
}

TEST_F(SceneRendererTest, ASmallerCanvasShowsTheWholeSceneLetterboxed) {
    box("Corner", {-910, 490}, {100, 100}, {1, 0, 0, 1});
    // The scene is halved to 960 x 540, leaving 180 rows to share between two bars of 90. The box
    // in the top left corner then covers x from 0 to 50 and y from 90 to 140, so (10, 100) is red.
    SoftwareCanvas c(*art, *fonts, 960, 720); // 4:3: bars above and below
    c.render(engine);
    EXPECT_TRUE(near(c.pixel(480, 10), {0, 0, 0}));      // bar
    EXPECT_TRUE(near(c.pixel(10, 90 + 10), {255, 0, 0})); // the canvas starts at y = 90
    EXPECT_TRUE(near(c.pixel(480, 360), background));
}

} // namespace
} // namespace qf

#endif // QF_WINDOW
