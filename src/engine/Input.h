// Taps at logical positions and the back key, delivered at the start of a frame.
#pragma once

#include "engine/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace qf {

class Engine;
class GameObject;

// Positions are in the logical canvas: 1920 x 1080 units, (0, 0) at the centre, x right,
// y up; the same space as world positions. The window front end maps pixels into it.
class Input {
public:
    static constexpr float canvasWidth = 1920.0f;
    static constexpr float canvasHeight = 1080.0f;

    explicit Input(Engine& e) : engine_(e) {}

    // Queues a tap for the next frame's dispatch.
    void tap(Vec2 logicalPos);
    // Taps the object's centre through the same hit test, so whatever covers it gets the tap.
    void tapObject(const GameObject* object);

    // The topmost active object whose enabled image catches taps at this point, or null.
    GameObject* hitTest(Vec2 logicalPos) const;
    // True when the point lies in the object's rotated and scaled rectangle.
    static bool contains(const GameObject& object, Vec2 logicalPos);

    // Scrolling gestures for the next frame: mouse-wheel notches (positive: away from the
    // player) and pointer drags in logical units. A drag never counts as a tap; the front end
    // sends a tap only for a press that did not move.
    void wheel(float notches);
    void drag(Vec2 delta);
    // This frame's sums; 0 when nothing scrolled.
    float wheelDelta() const { return wheel_; }
    Vec2 dragDelta() const { return drag_; }

    // Back key: a press goes down and up within the next frame; held stays down until released.
    void pressBack();
    void setBackHeld(bool held);
    // Went down this frame.
    bool backDown() const { return backDown_; }
    // Is held this frame (a press counts for its frame).
    bool backHeld() const { return backHeld_; }

    // Delivers this frame's queued taps; called first in a frame.
    void dispatch();
    // Clears per-frame state at the end of a frame.
    void endFrame();

private:
    void deliver(Vec2 pos);

    Engine& engine_;
    std::vector<Vec2> queued_;
    float wheelQueued_ = 0.0f;
    Vec2 dragQueued_;
    float wheel_ = 0.0f;
    Vec2 drag_;
    // The key as the device reports it between frames, and the frame's view of it.
    bool backPressQueued_ = false;
    bool backHeldByDevice_ = false;
    bool backWasHeld_ = false;
    bool backDown_ = false;
    bool backHeld_ = false;
};

} // namespace qf
