// SVG art through librsvg: shipped art against the reference rasteriser, the size cache, broken
// and sizeless files.
#if QF_WINDOW
#include "app/ArtLibrary.h"
#include "app/FontLibrary.h"
#include "app/SceneRenderer.h"
#include "app/SoftwareCanvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SpriteLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include "support/ArtDirFixture.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

// POSIX leaves the declaration of this variable to the program; the spawned converter inherits the
// environment through it.
extern char** environ;

namespace qf {
namespace {

namespace fs = std::filesystem;

const Rgb background{SceneRenderer::backgroundR, SceneRenderer::backgroundG, SceneRenderer::backgroundB};

// rsvg-convert from librsvg2-bin, run with an argument vector.
bool referenceRender(const fs::path& svg, int size, const fs::path& png) {
    // argv holds pointers into these strings, so they must live until the spawn has returned. The
    // one number serves as both width and height, since the reference is square.
    std::string w = std::to_string(size);
    std::string in = svg.string(), out = png.string();
    std::vector<char*> argv{const_cast<char*>("rsvg-convert"), const_cast<char*>("-w"), w.data(), const_cast<char*>("-h"),
                            w.data(), const_cast<char*>("-f"), const_cast<char*>("png"), const_cast<char*>("-o"),
                            out.data(), in.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns an error number instead of setting errno, so anything but 0 means that
    // no child was started.
    if (posix_spawnp(&pid, "rsvg-convert", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    // Waiting reaps the child and ensures that it has finished writing the picture before the
    // caller loads it.
    if (waitpid(pid, &status, 0) != pid) return false;
    // A child ended by a signal has no exit code, so WIFEXITED is asked first and such an end
    // counts as failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool haveReference() {
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"})
        if (fs::exists(fs::path(dir) / "rsvg-convert")) return true;
    return false;
}

// Adds an engine and scene helpers to the base fixture, which supplies the art directory, the art
// and font libraries and the collected log lines.
class SvgRenderingTest : public test::ArtDirFixture {
protected:
    SvgRenderingTest() : ArtDirFixture("qf-svg-") {}

    // Places an image centred on pos, in scene units. The art is named without its extension, and
    // the returned object belongs to the engine.
    GameObject* sprite(const std::string& name, const std::string& artName, Vec2 pos, Vec2 size) {
        GameObject* o = engine.createObject(name);
        o->transform().localPosition = pos;
        o->size = size;
        o->addComponent<Image>()->sprite = engine.sprites().get(artName);
        return o;
    }
    // Turns scene coordinates, with the origin in the centre and y up, into pixels counted from
    // the top left: (-300, 75) becomes (660, 465). This holds for a 1920 x 1080 canvas only, not
    // for the half-size one.
    Rgb at(SoftwareCanvas& c, float x, float y) { return c.pixel(static_cast<int>(960 + x), static_cast<int>(540 - y)); }

    Engine engine;
};

// Every shipped SVG, drawn by the game at 120 x 120 on the canvas, against rsvg-convert's picture
// of the same file laid over the canvas colour.
TEST_F(SvgRenderingTest, EveryShippedSvgMatchesTheReferenceRasteriser) {
    if (!haveReference()) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
    // A library of its own over the shipped art, logging to the fixture's list so that the last
    // check catches complaints about these files too.
    ArtLibrary shipped(fs::path(QF_DATA_DIR) / "sprites", *fonts, [this](const std::string& l) { logs.push_back(l); });
    SoftwareCanvas c(shipped, *fonts);
    ASSERT_TRUE(c.valid()) << c.error();
    constexpr int size = 120;
    int checked = 0;
    for (auto& e : fs::directory_iterator(fs::path(QF_DATA_DIR) / "sprites")) {
        if (e.path().extension() != ".svg") continue;
        std::string name = e.path().stem().string();
        if (fs::exists(e.path().parent_path() / (name + ".png"))) continue; // the PNG is what is drawn
        SCOPED_TRACE(e.path().string());
        // A fresh engine per file keeps earlier pictures out of the comparison.
        Engine scene;
        GameObject* o = scene.createObject(name);
        o->size = {size, size};
        o->addComponent<Image>()->sprite = scene.sprites().get(name);
        c.render(scene);
        // A placeholder would mean that the art was not drawn at all, so comparing pixels would
        // say nothing.
        ASSERT_EQ(c.stats().placeholders, 0);

        fs::path ref = dir / (name + ".png");
        ASSERT_TRUE(referenceRender(e.path(), size, ref));
        SDL_Surface* loaded = IMG_Load(ref.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // The PNG may load in another layout; after conversion alpha is in the top byte, then red,
        // green and blue, as the shifts below expect.
        SDL_Surface* r = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(r, nullptr);
        ASSERT_EQ(r->w, size);
        ASSERT_EQ(r->h, size);
        double total = 0;
        int far = 0;
        for (int y = 0; y < size; ++y) {
            // A row can be padded beyond its pixels, so rows are reached through the pitch in
            // bytes rather than through the width.
            auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(r->pixels) + y * r->pitch);
            for (int x = 0; x < size; ++x) {
                uint32_t p = row[x];
                float a = static_cast<float>(p >> 24) / 255.0f;
                // Blends a straight-alpha channel over the canvas colour: a channel of 200 at
                // alpha 0.25 over 40 gives 50 + 30 = 80.
                auto over = [a](uint32_t c, uint8_t bg) { return c * a + bg * (1.0f - a); };
                // The object sits in the centre, so its top left pixel is at (900, 480), which is
                // 60 left of and above (960, 540).
                Rgb got = c.pixel(960 - size / 2 + x, 540 - size / 2 + y);
                // The worst of the three channels counts, so an error in one colour is not
                // averaged away.
                float d = std::max({std::fabs(over((p >> 16) & 255u, background.r) - got.r),
                                    std::fabs(over((p >> 8) & 255u, background.g) - got.g),
                                    std::fabs(over(p & 255u, background.b) - got.b)});
                total += d;
                far += d > 24.0f;
            }
        }
        SDL_FreeSurface(r);
        EXPECT_LT(total / (size * size), 1.5) << "mean difference per pixel";
        // Allows 72 of the 14400 pixels to differ by more than 24, which leaves room for edges
        // that are smoothed differently, while the mean catches a slight shift over the whole
        // picture.
        EXPECT_LE(far, size * size / 200) << "pixels far from the reference";
        ++checked;
    }
    // Without this the test would pass on a directory with no SVG to compare.
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST_F(SvgRenderingTest, ArtIsRasterisedOncePerSizeAcrossScenesAndResizes) {
    std::ofstream(dir / "dot.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="5" fill="#f00"/></svg>)";
    sprite("A", "dot", {-300, 0}, {200, 200});
    sprite("B", "dot", {300, 0}, {200, 200});
    SoftwareCanvas full(*art, *fonts);
    full.render(engine);
    // The second frame must be served from the cache, leaving the count at one.
    full.render(engine);
    EXPECT_EQ(art->rasterizations(), 1) << "two copies at one size share one raster";
    EXPECT_TRUE(at(full, -300, 0) == (Rgb{255, 0, 0}));

    // A new scene with the same art at the same size, and a smaller window and back.
    Engine next;
    GameObject* o = next.createObject("C");
    o->size = {200, 200};
    o->addComponent<Image>()->sprite = next.sprites().get("dot");
    full.render(next);
    EXPECT_EQ(art->rasterizations(), 1);
    // Half the canvas in each direction turns 200 units into 100 pixels, too far from the existing
    // raster to reuse it. The cache belongs to the library, so both canvases count towards the
    // same total.
    SoftwareCanvas half(*art, *fonts, 960, 540);
    half.render(next);
    EXPECT_EQ(art->rasterizations(), 2) << "the smaller window draws it at half the pixels";
    half.render(next);
    // Going back to full size shows that the smaller raster was added beside the larger one and
    // did not replace it.
    full.render(next);
    EXPECT_EQ(art->rasterizations(), 2);

    // Sizes that differ by a few pixels (a scale tween) share a raster.
    o->size = {197, 197};
    full.render(next);
    EXPECT_EQ(art->rasterizations(), 2);
}

TEST_F(SvgRenderingTest, TheCacheKeepsItsBudgetDroppingTheLeastRecentlyUsed) {
    std::ofstream(dir / "dot.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="5" fill="#f00"/></svg>)";
    // Room for three rasters of 400 x 400 at 4 bytes a pixel, 1,920,000 bytes in all.
    art->setCacheBudget(size_t(3) * 400 * 400 * 4);
    std::string key;
    // The first three take about 1.77 million bytes. The 352 raster would bring that to 2.27
    // million, so 400 goes; asking for 400 again is the fifth rasterisation and pushes out 384.
    // The steps of 16 are wide enough that no two sizes share a raster.
    for (int s : {400, 384, 368, 352, 400}) ASSERT_NE(art->art("dot", s, s, key), nullptr);
    EXPECT_LE(art->cachedBytes(), size_t(3) * 400 * 400 * 4);
    EXPECT_EQ(art->rasterizations(), 5) << "the 400 raster was the oldest and had to go";
    ASSERT_NE(art->art("dot", 400, 400, key), nullptr);
    EXPECT_EQ(art->rasterizations(), 5) << "the one drawn last stays";
}

// A file librsvg cannot read is reported once, with its file and the reason, and drawn as the
// placeholder; the run goes on.
TEST_F(SvgRenderingTest, AnUnreadableSvgIsReportedOnceAndDrawnAsThePlaceholder) {
    std::ofstream(dir / "broken.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10")";
    std::ofstream(dir / "notsvg.svg") << "PK\x03\x04 this is a zip, not a picture";
    std::ofstream(dir / "empty.svg") << "";
    sprite("A", "broken", {-500, 0}, {200, 200});
    sprite("B", "broken", {0, 300}, {100, 100});
    sprite("C", "notsvg", {0, 0}, {200, 200});
    sprite("D", "empty", {500, 0}, {200, 200});
    SoftwareCanvas c(*art, *fonts);
    c.render(engine);
    c.render(engine);
    // The count is for one render, not a running total: four objects drawn twice still give 4.
    EXPECT_EQ(c.stats().placeholders, 4);
    // The sample is 75 above the centre, still inside the picture, whose half height is 100.
    EXPECT_TRUE(at(c, -500, 75) == ArtLibrary::placeholderColor("broken"));
    // Three bad files give three messages, although one is used by two objects and everything is
    // drawn twice.
    ASSERT_EQ(logs.size(), 3u);
    for (auto& [name, reason] : {std::pair{"broken.svg", "parse error"}, {"notsvg.svg", ""}, {"empty.svg", ""}}) {
        int mentions = 0;
        for (auto& l : logs)
            if (l.find((dir / name).string()) != std::string::npos) {
                ++mentions;
                EXPECT_NE(l.find(reason), std::string::npos) << l;
                EXPECT_NE(l.find("placeholder"), std::string::npos) << l;
            }
        EXPECT_EQ(mentions, 1) << name;
    }
}

// Art that declares no size, or a zero size, fills the rectangle the scene gives it.
TEST_F(SvgRenderingTest, ArtWithNoOrZeroSizeIsDrawnAtTheScenesSize) {
    std::ofstream(dir / "zero.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="0" viewBox="0 0 10 10"><rect width="10" height="10" fill="#00f"/></svg>)";
    // Here the view box is empty as well, so the only extent left to go by is that of the drawn
    // shape.
    std::ofstream(dir / "zerobox.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="0" viewBox="0 0 0 0"><rect x="2" y="2" width="6" height="6" fill="#0f0"/></svg>)";
    std::ofstream(dir / "bare.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg"><rect x="20" y="20" width="40" height="20" fill="#f00"/></svg>)";
    float w = 0, h = 0;
    EXPECT_FALSE(ArtLibrary::artFileSize(dir / "zerobox.svg", w, h));
    EXPECT_FALSE(ArtLibrary::artFileSize(dir / "bare.svg", w, h));
    ArtLibrary::registerArtSizes(dir, engine.sprites());
    // A file without a usable size gets no entry, rather than an entry of zero.
    EXPECT_FALSE(engine.sprites().artSize("bare").has_value());

    GameObject* zero = sprite("Zero", "zero", {-500, 0}, {200, 100});
    GameObject* box = sprite("ZeroBox", "zerobox", {0, 0}, {200, 100});
    GameObject* bare = sprite("Bare", "bare", {500, 0}, {200, 100});
    // Asking for the native size must leave the 200 x 100 rectangle alone, which is checked after
    // drawing.
    for (GameObject* o : {zero, box, bare}) o->getComponent<Image>()->setNativeSize();
    SoftwareCanvas c(*art, *fonts);
    c.render(engine);
    EXPECT_EQ(c.stats().placeholders, 0);
    for (auto [o, want] : {std::pair{zero, Rgb{0, 0, 255}}, {box, Rgb{0, 255, 0}}, {bare, Rgb{255, 0, 0}}}) {
        SCOPED_TRACE(o->name());
        EXPECT_EQ(o->size, (Vec2{200, 100}));
        Vec2 p = o->transform().localPosition;
        // The samples are the centre and two points 5 units inside opposite corners. The green
        // shape starts at (2, 2) and the red one at (20, 20), so their colour reaches the corners
        // only if the shape itself is stretched over the rectangle. The blue square must likewise
        // give up its proportions to fill a rectangle twice as wide as high.
        for (auto [dx, dy] : {std::pair{-95.0f, -45.0f}, {95.0f, 45.0f}, {0.0f, 0.0f}})
            EXPECT_TRUE(at(c, p.x + dx, p.y + dy) == want) << dx << "," << dy;
        // The right edge is 100 from the centre, so 105 lies just outside and shows that the
        // stretched art does not spill over.
        EXPECT_TRUE(at(c, p.x + 105, p.y) == background);
    }
    EXPECT_TRUE(logs.empty()) << logs.front();
}

} // namespace
} // namespace qf
#endif
