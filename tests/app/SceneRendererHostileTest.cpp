// Sizes and texts that once crashed or stalled the software renderer.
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

#include "support/FullDisk.h"

#include "support/ArtDirFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace qf {
namespace {

namespace fs = std::filesystem;

// Every test gets an engine and an art folder holding one solid magenta picture, 2000 pixels
// square, so any pixel the renderer misses stands out by colour.
class SceneRendererHostileTest : public test::ArtDirFixture {
protected:
    SceneRendererHostileTest() : ArtDirFixture("qf-render-hostile-") {}
    void SetUp() override {
        // The base set-up runs before anything is written to dir, the folder that class provides.
        ArtDirFixture::SetUp();
        // Art with a known colour: a large texture is what broke the triangle path.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2000, 2000, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
        IMG_SavePNG(s, (dir / "magenta.png").string().c_str());
        SDL_FreeSurface(s);
    }
    // Turns a position measured from the centre, y up, into a pixel of the default 1920 x 1080
    // canvas: (100, 50) becomes (1060, 490).
    Rgb at(SoftwareCanvas& c, float x, float y) { return c.pixel(static_cast<int>(960 + x), static_cast<int>(540 - y)); }

    Engine engine;
};

TEST_F(SceneRendererHostileTest, LargeRotatedImagesDrawAtEveryAngle) {
    const float angles[] = {1, 15, 30, 45, 89, 135, 200, 271, -33};
    const Vec2 sizes[] = {{2000, 2000}, {900, 900}, {4000, 300}, {100000, 100000}};
    for (bool textured : {false, true})
        for (Vec2 size : sizes)
            for (float a : angles) {
                // Each combination starts from an empty scene and a new canvas, so nothing cached
                // for an earlier size or angle can hide a failure.
                engine.clearScene();
                GameObject* o = engine.createObject("Wheel");
                o->size = size;
                o->transform().localRotation = a;
                Image* img = o->addComponent<Image>();
                img->color = textured ? Color{1, 1, 1, 1} : Color{0, 1, 0, 1};
                if (textured) img->sprite = engine.sprites().get("magenta");
                SoftwareCanvas c(*art, *fonts);
                ASSERT_TRUE(c.valid());
                c.render(engine);
                Rgb want = textured ? Rgb{255, 0, 255} : Rgb{0, 255, 0};
                // The centre is always covered; so is a point 100 px out, for these sizes.
                // Everything within the inscribed circle is covered: no piece missing, no seam between pieces.
                float r = std::min({size.x, size.y, 1000.0f}) * 0.5f - 4.0f;
                // The radius fits inside the shape at any angle, less 4 units for soft edges: 446
                // for 900 x 900 and 146 for 4000 x 300. Capping the size at 1000 gives at most
                // 496, which stays inside the canvas's half height of 540.
                int wrong = 0;
                for (float y = -r; y <= r; y += 3)
                    for (float x = -r; x <= r; x += 1)
                        if (x * x + y * y <= r * r) wrong += !(at(c, x, y) == want);
                EXPECT_EQ(wrong, 0) << size.x << " x " << size.y << " at " << a << (textured ? " textured" : "");
            }
}

TEST_F(SceneRendererHostileTest, LargeRotatedFillsAndTextsDraw) {
    ASSERT_TRUE(fonts->available());
    for (float a : {10.0f, 45.0f, 100.0f, 250.0f}) {
        engine.clearScene();
        GameObject* wheel = engine.createObject("Wheel");
        wheel->size = {2000, 2000};
        wheel->transform().localRotation = a;
        Image* img = wheel->addComponent<Image>();
        img->sprite = engine.sprites().get("magenta");
        img->fillMethod = FillMethod::Radial360;
        // Three fifths of the wheel is drawn, which combines a partial radial fill with rotation
        // and a large texture.
        img->setFillAmount(0.6f);
        GameObject* label = engine.createObject("Label");
        label->size = {1800, 700};
        label->transform().localRotation = a;
        Text* t = label->addComponent<Text>();
        t->text = "Spin";
        t->fontSize = 600;
        t->color = {1, 1, 1, 1};
        SoftwareCanvas c(*art, *fonts);
        c.render(engine);
        EXPECT_EQ(c.stats().texts, 1) << a;
        int white = 0;
        for (int y = 0; y < c.height(); y += 4)
            for (int x = 0; x < c.width(); x += 4) white += c.pixel(x, y) == Rgb{255, 255, 255};
        // Only every fourth pixel is read in each direction, so 1000 hits stand for roughly 16000
        // white pixels. The wheel is magenta, so white can come only from the label.
        EXPECT_GT(white, 1000) << a;
    }
}

TEST_F(SceneRendererHostileTest, ALongTextRastersOnlyWhatFitsItsBoxAndOnlyOnce) {
    ASSERT_TRUE(fonts->available());
    std::string words;
    while (words.size() < 100000) words += "steak onion juice ";
    std::string oneWord(100000, 'W');
    std::string lines;
    while (lines.size() < 100000) lines += "x\n";
    struct Case {
        const std::string* text;
        bool wrap;
    };
    // The cases point at the long strings instead of copying them, so the strings must outlive
    // this table. They cover many words, one unbreakable word and many short lines.
    const Case cases[] = {{&words, true}, {&words, false}, {&oneWord, true}, {&oneWord, false}, {&lines, true}};
    for (const auto& k : cases) {
        engine.clearScene();
        GameObject* o = engine.createObject("Tip");
        o->size = {600, 300};
        o->transform().localRotation = 5;
        Text* t = o->addComponent<Text>();
        t->text = *k.text;
        t->fontSize = 30;
        t->color = {1, 1, 1, 1};
        t->wrap = k.wrap;
        SoftwareCanvas c(*art, *fonts);
        c.render(engine);
        EXPECT_EQ(c.stats().texts, 1);
        EXPECT_EQ(c.stats().textsRasterised, 1);
        // A few lines past the box at most: never the whole text. Unwrapped, the one line may run to the canvas's edge.
        long long limit = k.wrap ? 600LL * 450 : 1920LL * 2 * 450;
        // For wrapped text the limit is 600 x 450 = 270000 pixels, one and a half times the height
        // of the 300-unit box. Unwrapped text may use two canvas widths at that height, 1728000
        // pixels.
        EXPECT_LE(c.stats().textPixels, limit) << k.text->substr(0, 10) << " wrap " << k.wrap;
        c.render(engine);
        // The counters describe the latest render only, so zero here means the second frame drew
        // the text without rasterising it again.
        EXPECT_EQ(c.stats().textsRasterised, 0); // drawn from the cache
        int ink = 0;
        for (float y = -100; y < 100; y += 4)
            for (float x = -250; x < 250; x += 2) ink += at(c, x, y).r > 200;
        // The pixel limit alone would also hold if nothing were drawn, so some light pixels must
        // show inside the box.
        EXPECT_GT(ink, 50);
    }
}

TEST_F(SceneRendererHostileTest, AScreenshotIsWrittenWholeOrNotAtAll) {
    GameObject* o = engine.createObject("Noise");
    o->size = {1920, 1080};
    o->addComponent<Image>()->sprite = engine.sprites().get("no_such_art_so_a_labelled_box");
    SoftwareCanvas c(*art, *fonts);
    c.render(engine);
    fs::path shot = dir / "shot.png";
    {
        // The inner scope ends the full-disk condition before the saves further down, the last of
        // which has to succeed.
        FullDisk full(1024);
        ASSERT_TRUE(full.ok);
        EXPECT_FALSE(c.savePng(shot));
    }
    EXPECT_NE(c.error().find("cannot write"), std::string::npos) << c.error();
    EXPECT_FALSE(fs::exists(shot));
    // A failed save must leave neither the picture nor its partly written companion behind.
    EXPECT_FALSE(fs::exists(dir / "shot.png.part"));

    // Saving into a folder that does not exist fails with its own message and must not create the
    // folder.
    EXPECT_FALSE(c.savePng(dir / "missing" / "shot.png"));
    EXPECT_NE(c.error().find("does not exist"), std::string::npos) << c.error();
    EXPECT_FALSE(fs::exists(dir / "missing"));

    // The same canvas saves correctly after two failures, and loading the file back shows it is a
    // complete, readable picture.
    ASSERT_TRUE(c.savePng(shot)) << c.error();
    SDL_Surface* back = IMG_Load(shot.string().c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 1920);
    SDL_FreeSurface(back);
}

} // namespace
} // namespace qf

#endif // QF_WINDOW
