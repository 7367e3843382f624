// The resizable desktop window: the letterboxed canvas on screen, and mouse, touch and keys turned into taps and the back key.
#pragma once

#include "app/Letterbox.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace qf {

class Window {
public:
    struct Handlers {
        std::function<void(Vec2)> tap;          // logical position
        std::function<void(bool)> back;         // key down / up
        std::function<void(bool)> pause;        // minimised / restored
        std::function<void()> quit;             // closed
        std::function<void(float)> wheel;       // wheel notches, positive away from the player
        std::function<void(Vec2)> drag;         // a pointer's move in logical units while it drags
    };

    // A press that moves further than this (logical units) is a drag, and no tap.
    static constexpr float dragThreshold = 24.0f;

    // Null with error set when there is no display to open it on.
    static std::unique_ptr<Window> open(const std::string& title, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    const Letterbox& letterbox() const { return letterbox_; }
    bool vsync() const { return vsync_; }
    bool minimized() const { return minimized_; }

    // Handles every waiting event; input can be ignored (a script drives the game).
    void pump(const Handlers& h, bool acceptInput);
    // Waits up to ms for an event (used while minimised, so the loop does not spin).
    void waitEvent(int ms);
    // Re-reads the window's size into the letterbox.
    void updateLetterbox();
    void present();
    void toggleFullscreen();

private:
    Window() = default;
    void handle(const SDL_Event& e, const Handlers& h, bool acceptInput);
    // One pointer at a time: a press, its moves, and its release as a tap unless it dragged.
    void pointerDown(Vec2 p);
    void pointerMove(Vec2 p, const Handlers& h);
    void pointerUp(const Handlers& h);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Letterbox letterbox_;
    bool vsync_ = false;
    bool minimized_ = false;
    bool pressed_ = false;
    bool dragging_ = false;
    Vec2 pressAt_;
    Vec2 lastAt_;
};

} // namespace qf
