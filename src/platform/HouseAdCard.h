// The house network's placeholder video: a card over the whole canvas with a 5 s countdown.
#pragma once

#include "engine/Ref.h"
#include "engine/Text.h"

#include <cstdint>
#include <functional>
#include <string>

namespace qf {

class Engine;
class GameObject;
class Text;

// Built on first use as a persistent root kept above every scene, it takes every tap while it
// shows. Its clock is unscaled, so it also counts down while a dialog holds the time scale at 0.
class HouseAdCard {
public:
    static constexpr double countdownSeconds = 5.0;

    struct Show {
        std::string title;
        bool skippable = false;      // offers a skip that ends the video early
        std::function<void()> onCountdownDone;
        std::function<void()> onClose; // closed after the countdown
        std::function<void()> onSkip;  // skipped before it
    };

    explicit HouseAdCard(Engine& engine) : engine_(engine) {}
    ~HouseAdCard();

    bool showing() const { return showing_; }
    // False while another video shows.
    bool show(Show what);
    // Per frame, on the main thread.
    void poll();

    // The buttons' actions, also reachable without a tap.
    void close();
    void skip();
    bool countdownDone() const { return done_; }
    GameObject* root() const { return root_.get(); }

private:
    void build();
    void finish(bool skipped);

    Engine& engine_;
    Ref<GameObject> root_;
    Ref<GameObject> closeButton_;
    Ref<GameObject> skipButton_;
    Ref<Text> title_;
    Ref<Text> countdown_;
    Show current_;
    bool showing_ = false;
    bool done_ = false;
    int64_t startTicks_ = 0;
};

} // namespace qf
