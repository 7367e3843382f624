#include "app/Window.h"

// SDL lives in the window front end only: a build without it (QF_WINDOW off) has none of this.
#if QF_WINDOW

#include <SDL.h>

#include <string_view>

namespace qf {

std::unique_ptr<Window> Window::open(const std::string& title, std::string& error) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    // With no display SDL falls back to drivers that show nothing; a game nobody can see
    // is no window. Asked for by name (SDL_VIDEODRIVER), they are fine: tests use them.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && !(asked && *asked) && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
        error = std::string("no display to open a window on (only SDL's ") + driver + " video driver is available)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    // A phone in landscape at a size that fits most desktops.
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 320, 180);
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = std::string("cannot draw into the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    w->updateLetterbox();
    return w;
}

Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::updateLetterbox() {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    letterbox_.resize(ow, oh, ww, wh);
}

void Window::pump(const Handlers& h, bool acceptInput) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, h, acceptInput);
}

void Window::waitEvent(int ms) {
    SDL_WaitEventTimeout(nullptr, ms); // leaves the event queued for pump()
}

void Window::handle(const SDL_Event& e, const Handlers& h, bool acceptInput) {
    switch (e.type) {
    case SDL_QUIT:
        if (h.quit) h.quit();
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            updateLetterbox();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // Only a minimise: windows are hidden and shown around their creation and on
            // workspace switches, and a phone game keeps running while merely covered.
            if (!minimized_) {
                minimized_ = true;
                if (h.pause) h.pause(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (minimized_) {
                minimized_ = false;
                updateLetterbox();
                if (h.pause) h.pause(false);
            }
            break;
        default:
            break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        if (!minimized_) {
            minimized_ = true;
            if (h.pause) h.pause(true);
        }
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        if (minimized_) {
            minimized_ = false;
            if (h.pause) h.pause(false);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // A touch also arrives as a finger event; taking only that one keeps it a single tap.
        if (!acceptInput || e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        if (e.type == SDL_MOUSEBUTTONUP) {
            pointerUp(h);
        } else if (Vec2 p; letterbox_.windowToLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y), p)) {
            pointerDown(p);
        }
        break;
    case SDL_MOUSEMOTION:
        if (!acceptInput || e.motion.which == SDL_TOUCH_MOUSEID) break;
        if (Vec2 p; letterbox_.windowToLogical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), p))
            pointerMove(p, h);
        break;
    case SDL_MOUSEWHEEL:
        if (!acceptInput || e.wheel.which == SDL_TOUCH_MOUSEID) break;
        if (h.wheel && e.wheel.y != 0)
            h.wheel(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
        break;
    case SDL_FINGERDOWN:
        if (!acceptInput) break;
        if (Vec2 p; letterbox_.normalizedToLogical(e.tfinger.x, e.tfinger.y, p)) pointerDown(p);
        break;
    case SDL_FINGERMOTION:
        if (!acceptInput) break;
        if (Vec2 p; letterbox_.normalizedToLogical(e.tfinger.x, e.tfinger.y, p)) pointerMove(p, h);
        break;
    case SDL_FINGERUP:
        if (acceptInput) pointerUp(h);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (e.key.repeat) break;
        // F11 or Alt+Enter: full screen and back, as desktop players expect.
        if (e.type == SDL_KEYDOWN &&
            (e.key.keysym.sym == SDLK_F11 || (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
            toggleFullscreen();
            break;
        }
        if (!acceptInput) break;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
            if (h.back) h.back(e.type == SDL_KEYDOWN);
        break;
    default:
        break;
    }
}

void Window::pointerDown(Vec2 p) {
    pressed_ = true;
    dragging_ = false;
    pressAt_ = lastAt_ = p;
}

void Window::pointerMove(Vec2 p, const Handlers& h) {
    if (!pressed_) return;
    if (!dragging_) {
        float dx = p.x - pressAt_.x, dy = p.y - pressAt_.y;
        if (dx * dx + dy * dy <= dragThreshold * dragThreshold) return;
        dragging_ = true;
    }
    if (h.drag) h.drag({p.x - lastAt_.x, p.y - lastAt_.y});
    lastAt_ = p;
}

void Window::pointerUp(const Handlers& h) {
    // The tap lands where the press began, so a small wobble does not move it.
    if (pressed_ && !dragging_ && h.tap) h.tap(pressAt_);
    pressed_ = false;
    dragging_ = false;
}

void Window::present() { SDL_RenderPresent(renderer_); }

void Window::toggleFullscreen() {
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    updateLetterbox();
}

} // namespace qf

#endif // QF_WINDOW
