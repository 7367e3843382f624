// Loads scenes by name from scene files, synchronously or spread over frames.
#pragma once

namespace qf {

class Engine;

class SceneManager {
public:
    explicit SceneManager(Engine& e) : engine_(e) {}
    // Advances an asynchronous load; called once per frame by the engine.
    void update() {}

private:
    [[maybe_unused]] Engine& engine_;
};

} // namespace qf
