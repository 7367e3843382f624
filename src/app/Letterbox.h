// Fits the fixed 1920x1080 logical canvas into a window and maps window points back to it.
#pragma once

#include "engine/Math.h"

namespace qf {

// Canvas pixels run right and down from the top-left corner; logical positions, the ones
// the scene uses, run right and up from the canvas centre.
struct Canvas {
    static constexpr int width = 1920;
    static constexpr int height = 1080;

    static Vec2 toCanvas(Vec2 logical) { return {logical.x + width * 0.5f, height * 0.5f - logical.y}; }
    static Vec2 toLogical(Vec2 canvas) { return {canvas.x - width * 0.5f, height * 0.5f - canvas.y}; }
};

class Letterbox {
public:
    // outputW/H: the drawable size in pixels; windowW/H: the size events are reported in
    // (they differ on high-density screens).
    void resize(int outputW, int outputH, int windowW, int windowH);

    float scale() const { return scale_; }
    // The canvas' place in output pixels.
    float offsetX() const { return offsetX_; }
    float offsetY() const { return offsetY_; }

    // A point in window coordinates to a logical position; false when it lies on the bars.
    bool windowToLogical(float wx, float wy, Vec2& logical) const;
    // A finger position, normalised 0..1 over the window, to a logical position.
    bool normalizedToLogical(float nx, float ny, Vec2& logical) const;

private:
    float scale_ = 1.0f;
    float offsetX_ = 0.0f;
    float offsetY_ = 0.0f;
    float pixelsPerWindowX_ = 1.0f;
    float pixelsPerWindowY_ = 1.0f;
    int windowW_ = Canvas::width;
    int windowH_ = Canvas::height;
};

} // namespace qf
