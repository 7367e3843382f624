// The window's events on SDL's dummy video driver: which become taps, the back key and pauses.
// Drawing and windows need SDL: built with the window front end only.
#if QF_WINDOW
#include "app/Window.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace qf {
namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* d = std::getenv("SDL_VIDEODRIVER")) driver = d;
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        window = Window::open("test", error);
        ASSERT_TRUE(window) << error;
        // What the driver reports about the window's own creation is not under test.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        h.tap = [this](Vec2 p) { taps.push_back(p); };
        h.back = [this](bool down) { backs.push_back(down); };
        h.pause = [this](bool on) { pauses.push_back(on); };
        h.quit = [this] { ++quits; };
    }
    void TearDown() override {
        window.reset();
        if (driver)
            ::setenv("SDL_VIDEODRIVER", driver->c_str(), 1);
        else
            ::unsetenv("SDL_VIDEODRIVER");
    }

    // A point in window coordinates for a logical position, with the window's letterbox.
    // A press and its release at one point.
    void click(float wx, float wy, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        mouse(SDL_MOUSEBUTTONDOWN, wx, wy, which, button);
        mouse(SDL_MOUSEBUTTONUP, wx, wy, which, button);
    }
    void mouse(Uint32 type, float wx, float wy, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = static_cast<Sint32>(wx);
            e.motion.y = static_cast<Sint32>(wy);
        } else {
            e.button.which = which;
            e.button.button = button;
            e.button.x = static_cast<Sint32>(wx);
            e.button.y = static_cast<Sint32>(wy);
        }
        SDL_PushEvent(&e);
    }
    void finger(Uint32 type, float x, float y) {
        SDL_Event f{};
        f.type = type;
        f.tfinger.x = x;
        f.tfinger.y = y;
        SDL_PushEvent(&f);
    }
    void key(SDL_Keycode k, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    }
    void windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }

    std::optional<std::string> driver;
    std::unique_ptr<Window> window;
    Window::Handlers h;
    std::vector<Vec2> taps;
    std::vector<Vec2> drags;
    std::vector<float> wheels;
    std::vector<bool> backs;
    std::vector<bool> pauses;
    int quits = 0;
};

TEST_F(WindowTest, AClickAndAFingerAreOneTapEach) {
    // The default window is 1280 x 720: two thirds of the canvas, no bars.
    click(640, 360);                          // the centre
    click(0, 0);                              // the top-left corner
    click(640, 360, SDL_TOUCH_MOUSEID);       // a touch's copy as a mouse click: ignored
    click(640, 360, 0, SDL_BUTTON_RIGHT);     // not a tap
    finger(SDL_FINGERDOWN, 0.75f, 0.25f);
    finger(SDL_FINGERUP, 0.75f, 0.25f);
    window->pump(h, true);
    ASSERT_EQ(taps.size(), 3u);
    EXPECT_NEAR(taps[0].x, 0.0f, 1.0f);
    EXPECT_NEAR(taps[0].y, 0.0f, 1.0f);
    EXPECT_NEAR(taps[1].x, -960.0f, 1.0f);
    EXPECT_NEAR(taps[1].y, 540.0f, 1.0f);
    EXPECT_NEAR(taps[2].x, 480.0f, 1.0f); // a quarter of the canvas right of the centre
    EXPECT_NEAR(taps[2].y, 270.0f, 1.0f); // and a quarter up
}

TEST_F(WindowTest, ADragScrollsAndIsNoTap) {
    h.drag = [this](Vec2 d) { drags.push_back(d); };
    h.wheel = [this](float n) { wheels.push_back(n); };
    mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    mouse(SDL_MOUSEMOTION, 645, 362);  // a wobble within the threshold: still a tap
    mouse(SDL_MOUSEBUTTONUP, 645, 362);
    mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    mouse(SDL_MOUSEMOTION, 640, 300);  // 90 logical units up: a drag
    mouse(SDL_MOUSEMOTION, 640, 280);
    mouse(SDL_MOUSEBUTTONUP, 640, 280);
    mouse(SDL_MOUSEMOTION, 640, 100);  // no button held: nothing
    finger(SDL_FINGERDOWN, 0.5f, 0.5f);
    finger(SDL_FINGERMOTION, 0.5f, 0.3f);
    finger(SDL_FINGERUP, 0.5f, 0.3f);
    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    w.wheel.y = -2;
    SDL_PushEvent(&w);
    window->pump(h, true);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_NEAR(taps[0].x, 0.0f, 1.0f); // where the press began
    ASSERT_EQ(drags.size(), 3u);
    EXPECT_NEAR(drags[0].y, 90.0f, 1.5f);
    EXPECT_NEAR(drags[1].y, 30.0f, 1.5f);
    EXPECT_NEAR(drags[2].y, 216.0f, 1.5f);
    EXPECT_EQ(wheels, (std::vector<float>{-2.0f}));
}

TEST_F(WindowTest, EscapeAndTheAndroidBackButtonAreTheBackKey) {
    key(SDLK_ESCAPE, true);
    key(SDLK_ESCAPE, true, true); // auto-repeat: no second press
    key(SDLK_ESCAPE, false);
    key(SDLK_AC_BACK, true);
    key(SDLK_a, true);
    window->pump(h, true);
    EXPECT_EQ(backs, (std::vector<bool>{true, false, true}));
}

TEST_F(WindowTest, MinimisingPausesOnceAndRestoringResumes) {
    windowEvent(SDL_WINDOWEVENT_HIDDEN); // covered, not minimised: goes on
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    windowEvent(SDL_WINDOWEVENT_SHOWN);
    window->pump(h, true);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(window->minimized());
}

TEST_F(WindowTest, AScriptedRunIgnoresThePersonButNotClosing) {
    click(640, 360);
    key(SDLK_ESCAPE, true);
    SDL_Event q{};
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
    window->pump(h, false);
    EXPECT_TRUE(taps.empty());
    EXPECT_TRUE(backs.empty());
    EXPECT_EQ(quits, 1);
}

} // namespace
} // namespace qf

#endif // QF_WINDOW
