// The shipped scenes as a player meets them: buttons big enough for a thumb, labels on buttons
// and bars readable against the art under them.
#if QF_WINDOW
#include "app/ArtLibrary.h"
#include "app/FontLibrary.h"
#include "app/SoftwareCanvas.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "progression/MapKeys.h"
#include "state/GameConstants.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

namespace qf {
namespace {

namespace fs = std::filesystem;

float linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float luminance(float r, float g, float b) { return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b); }
// The order of the arguments does not matter, since the lighter one always goes on top. Equal
// luminances give 1, and black against white gives 1.05 / 0.05 = 21.
float contrast(float la, float lb) { return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f); }

// Climbs from the object to its root, putting each parent's name in front, so failures print a
// path in the same slash form as the parts listed below.
std::string pathOf(const GameObject* o) {
    std::string p = o->name();
    for (const GameObject* q = o->parent(); q; q = q->parent()) p = q->name() + "/" + p;
    return p;
}

// Visits a parent before its children and does not test whether an object is active, so hidden
// panels are checked as well.
void eachObject(const GameObject& o, const std::function<void(const GameObject&)>& f) {
    f(o);
    for (auto& c : o.children()) eachObject(*c, f);
}

// The screens held to the touch and contrast rules: whole scenes, or the listed parts of one.
struct Screen {
    const char* scene;
    std::vector<std::string> parts; // empty: the whole scene
};
// Built once and shared by reference. A test that needs more screens must copy the list first, as
// the contrast test does.
const std::vector<Screen>& reskinnedScreens() {
    static const std::vector<Screen> screens = {
        {"Main Menu", {}},
        {"Loading", {}},
        {"Demo", {}},
        {"Test Kitchen",
         {"Canvas/Top Bar/Pause Button", "Canvas/Pause Backdrop", "Canvas/Exit Backdrop", "Canvas/Warning Backdrop",
          "Canvas/Second Chance Backdrop", "Canvas/Rate Backdrop", "Canvas/Complete Backdrop", "Canvas/Fail Backdrop",
          "Canvas/Loading", "Canvas/Top Bar/Shop Button", "Canvas/Shop Backdrop"}},
        {"Level Map From Table 1 to 4", {"Canvas/Upgrade Backdrop"}},
        {"Table 1", {}},
    };
    return screens;
}

// Calls f for every object of the screen, shown or not.
void eachOnScreen(Engine& engine, const Screen& screen, const std::function<void(const GameObject&)>& f) {
    if (screen.parts.empty()) {
        for (auto& root : engine.roots()) eachObject(*root, f);
        return;
    }
    for (const std::string& part : screen.parts) {
        GameObject* o = engine.find(part);
        // A fatal assertion returns from this helper only: the remaining parts are skipped and the
        // test is marked failed, but the caller carries on with its next screen.
        ASSERT_NE(o, nullptr) << part;
        eachObject(*o, f);
    }
}

std::vector<fs::path> gameScenes() {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(fs::path(QF_DATA_DIR) / "scenes"))
        if (e.path().extension() == ".json") out.push_back(e.path());
    // Directory order is unspecified, so sorting makes every run visit the scenes, and report
    // failures, in the same order.
    std::sort(out.begin(), out.end());
    return out;
}

// No scene shows a labelled placeholder box: every sprite any object names, shown or not, has art,
// and the first frame draws none.
TEST(SceneLookTest, EverySceneHasArtForEverySpriteItNames) {
    std::vector<std::string> logs;
    auto log = [&](const std::string& l) { logs.push_back(l); };
    FontLibrary fonts(log);
    ArtLibrary art(fs::path(QF_DATA_DIR) / "sprites", fonts, log);
    SoftwareCanvas canvas(art, fonts);
    ASSERT_TRUE(canvas.valid()) << canvas.error();
    for (const fs::path& file : gameScenes()) {
        SCOPED_TRACE(file.filename().string());
        // Each scene gets a new engine so nothing carries over, while the art, fonts, canvas and
        // log list are shared by all scenes.
        Engine engine;
        ASSERT_TRUE(engine.scenes().loadSceneFile(file));
        for (auto& root : engine.roots())
            eachObject(*root, [&](const GameObject& o) {
                for (auto& c : o.components())
                    if (auto* img = dynamic_cast<const Image*>(c.get()); img && img->sprite && !img->sprite->art.empty()) {
                        // An empty path means no art was found. Images without a sprite, or whose
                        // sprite has no art name, were filtered out above because they have no
                        // file to look for.
                        EXPECT_FALSE(art.findArt(img->sprite->art).empty()) << pathOf(&o) << ": " << img->sprite->art;
                    }
            });
        engine.step(1.0 / 60.0);
        canvas.render(engine);
        EXPECT_EQ(canvas.stats().placeholders, 0);
    }
    // The message is evaluated only when the check fails, and then the list has an entry, so front
    // is valid.
    EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST(SceneLookTest, EveryButtonIsAtLeast120By120) {
    for (const Screen& screen : reskinnedScreens()) {
        SCOPED_TRACE(screen.scene);
        Engine engine;
        ASSERT_TRUE(engine.scenes().loadSceneFile(fs::path(QF_DATA_DIR) / "scenes" / (std::string(screen.scene) + ".json")));
        eachOnScreen(engine, screen, [&](const GameObject& o) {
                if (!o.getComponent<Button>()) return;
                // The scale includes the parents' scales, so an object 60 wide under a scale of 2
                // counts as 120. A mirrored object has a negative scale, hence the absolute value,
                // and the small allowance absorbs float rounding.
                Vec2 s = o.transform().lossyScale();
                EXPECT_GE(o.size.x * std::fabs(s.x), 120.0f - 1e-3f) << pathOf(&o);
                EXPECT_GE(o.size.y * std::fabs(s.y), 120.0f - 1e-3f) << pathOf(&o);
            });
    }
}

// The maps as a player who has come far finds them: every gate open (nodes in place at full
// size), then every button of the scene, shown or not, is checked at rest.
TEST(SceneLookTest, EveryTapOnTheMapsIsAtLeast120By120) {
    for (const char* scene : {"Level Map From Table 1 to 4", "Level Map From Table 6", "Event 1"}) {
        SCOPED_TRACE(scene);
        Engine engine;
        // The progress is stored before the scene loads, so that objects reading it while loading
        // or in their first steps already find the late-game values.
        PreferenceStore& prefs = engine.prefs();
        prefs.setInt("HasAgreedWithPrivacy", 1);
        prefs.setInt(GameConstants::levelNumber, 130);
        prefs.setInt(GameConstants::keyValue, 1000);
        prefs.setInt(mapkeys::join(GameConstants::eventLettersValue, "EVENT_1"), 1000);
        if (std::string(scene) == "Event 1") prefs.setString(GameConstants::isEventSelected, GameConstants::eventSelectedYes);
        for (int n = 1; n <= 4; ++n) {
            prefs.setInt(mapkeys::join(GameConstants::giftOpenStatus, n), 1);
            prefs.setInt(mapkeys::join(GameConstants::eventGiftOpenStatus, "EVENT_1", n), 1);
        }
        ASSERT_TRUE(engine.scenes().loadSceneFile(fs::path(QF_DATA_DIR) / "scenes" / (std::string(scene) + ".json")));
        // Ninety steps of a sixtieth make one and a half seconds of game time, run before
        // measuring because scales can still be changing right after loading.
        for (int i = 0; i < 90; ++i) engine.step(1.0 / 60.0);
        int buttons = 0;
        for (auto& root : engine.roots())
            eachObject(*root, [&](const GameObject& o) {
                if (!o.getComponent<Button>()) return;
                ++buttons;
                Vec2 s = o.transform().lossyScale();
                EXPECT_GE(o.size.x * std::fabs(s.x), 120.0f - 1e-3f) << pathOf(&o);
                EXPECT_GE(o.size.y * std::fabs(s.y), 120.0f - 1e-3f) << pathOf(&o);
            });
        // Guards against an empty pass: a map that created few or no buttons would otherwise
        // satisfy every size check.
        EXPECT_GT(buttons, 40);
    }
}

// Each label on a button or bar against the button's own art under it, tinted as drawn: the
// worst spot must still reach 4.5:1. A label with a solid outline is read against its outline.
TEST(SceneLookTest, LabelsOnButtonsAndBarsReachAContrastOf4_5To1) {
    std::vector<std::string> logs;
    auto log = [&](const std::string& l) { logs.push_back(l); };
    FontLibrary fonts(log);
    ArtLibrary art(fs::path(QF_DATA_DIR) / "sprites", fonts, log);
    int checked = 0;
    std::vector<Screen> screens = reskinnedScreens();
    // The maps are added whole. The first one is therefore walked twice, once for its upgrade
    // panel alone and once in full, and labels in that panel count twice in the total.
    for (const char* map : {"Level Map From Table 1 to 4", "Level Map From Table 6", "Event 1"}) screens.push_back({map, {}});
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.scene);
        Engine engine;
        ASSERT_TRUE(engine.scenes().loadSceneFile(fs::path(QF_DATA_DIR) / "scenes" / (std::string(screen.scene) + ".json")));
        eachOnScreen(engine, screen, [&](const GameObject& o) {
                const Text* t = o.getComponent<Text>();
                const GameObject* under = o.parent();
                if (!t || !under || t->text.empty()) return;
                const Image* img = under->getComponent<Image>();
                // Searching backwards from position 0 can match only at the very start, which
                // makes this a prefix test.
                bool bar = img && img->sprite && img->sprite->art.rfind("bar_", 0) == 0;
                if (!img || (!under->getComponent<Button>() && !bar)) return;
                // A caption beside or below its button stands on whatever is there, not on the button.
                Vec2 at = o.transform().localPosition;
                // The label's position is measured from its parent's centre. On a button 200 wide,
                // a label centred at x = 120 lies past the edge at 100 and is skipped.
                if (std::fabs(at.x) > under->size.x * 0.5f || std::fabs(at.y) > under->size.y * 0.5f) return;
                SCOPED_TRACE(pathOf(&o));
                ++checked;
                float ink = luminance(t->color.r, t->color.g, t->color.b);
                // With a wide, nearly opaque outline the glyphs border on the outline and not on
                // the art, so the art is not sampled.
                if (t->outlineWidth >= 2.0f && t->outlineColor.a >= 0.95f) {
                    EXPECT_GE(contrast(ink, luminance(t->outlineColor.r, t->outlineColor.g, t->outlineColor.b)), 4.5f);
                    return;
                }
                std::vector<float> under_;
                // Without a sprite the image is one flat colour, so a single luminance stands for
                // the whole area.
                if (!img->sprite) {
                    under_.push_back(luminance(img->color.r, img->color.g, img->color.b));
                } else {
                    int w = std::max(1, static_cast<int>(under->size.x)), h = std::max(1, static_cast<int>(under->size.y));
                    std::string key;
                    SDL_Surface* s = art.art(img->sprite->art, w, h, key);
                    ASSERT_NE(s, nullptr) << img->sprite->art;
                    // The middle of the label's box, where its glyphs stand, in the art's pixels.
                    Vec2 c = o.transform().localPosition;
                    // These are half extents, so the samples cover the middle half of the width
                    // and two fifths of the height. A 200 x 50 label on a 300 x 100 button gives
                    // 50 and 10, sampled every 6.25 and 2.5 units: 17 by 9 points.
                    float hw = std::min(o.size.x, under->size.x) * 0.25f, hh = std::min(o.size.y, under->size.y) * 0.2f;
                    for (float y = c.y - hh; y <= c.y + hh; y += hh / 4)
                        for (float x = c.x - hw; x <= c.x + hw; x += hw / 8) {
                            int px = static_cast<int>((x / under->size.x + 0.5f) * s->w);
                            // Surface rows run downwards while scene y runs upwards, so y is
                            // flipped here and x is not. The button's centre lands on the middle
                            // pixel either way.
                            int py = static_cast<int>((0.5f - y / under->size.y) * s->h);
                            if (px < 0 || py < 0 || px >= s->w || py >= s->h) continue;
                            // The pitch is in bytes and may include row padding, so the row is
                            // found through a byte pointer before indexing whole 32-bit pixels.
                            uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + py * s->pitch)[px];
                            // Alpha sits in the top byte. Pixels this transparent let the
                            // background through, so their own colour says little about what the
                            // player sees.
                            if ((p >> 24) < 200) continue;
                            auto ch = [&](int shift, float tint) { return static_cast<float>((p >> shift) & 255u) / 255.0f * tint; };
                            under_.push_back(luminance(ch(16, img->color.r), ch(8, img->color.g), ch(0, img->color.b)));
                        }
                }
                // With no samples the worst value would stay at its huge start and the contrast
                // check would pass without having looked at anything.
                ASSERT_FALSE(under_.empty());
                float worst = 1e9f;
                for (float l : under_) worst = std::min(worst, contrast(ink, l));
                EXPECT_GE(worst, 4.5f);
            });
    }
    EXPECT_GT(checked, 30);
    EXPECT_TRUE(logs.empty()) << logs.front();
}

} // namespace
} // namespace qf
#endif
