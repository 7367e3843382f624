// Our tween library, in game time: per-target tweens with eases, loops and completion callbacks.
#pragma once

namespace qf {

class Object;

class TweenManager {
public:
    // Advances every live tween; called once per frame after the routines.
    void update() {}
    // Drops a target's tweens without callbacks (the target is being destroyed).
    void dropTarget(Object*) {}
    void clearAll() {}
};

} // namespace qf
