// Taps at logical positions and the back key, delivered at the start of a frame.
#pragma once

namespace qf {

class Engine;

class Input {
public:
    explicit Input(Engine& e) : engine_(e) {}
    // Delivers this frame's queued taps; called first in a frame.
    void dispatch() {}
    // Clears per-frame state at the end of a frame.
    void endFrame() {}

private:
    [[maybe_unused]] Engine& engine_;
};

} // namespace qf
