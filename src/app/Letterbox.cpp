/*
 * Fits the canvas into the output with centred bars and undoes that mapping for input points,
 * using the sizes from the latest resize().
 */
#include "app/Letterbox.h"

#include <algorithm>

namespace qf {

void Letterbox::resize(int outputW, int outputH, int windowW, int windowH) {
    // Sizes of at least 1 keep the scale and ratios free of division by zero.
    outputW = std::max(outputW, 1);
    outputH = std::max(outputH, 1);
    windowW_ = std::max(windowW, 1);
    windowH_ = std::max(windowH, 1);
    // The smaller ratio fits both ways: 1280x1024 gives 2/3, a 1280x720 canvas and offsetY 152.
    scale_ = std::min(static_cast<float>(outputW) / Canvas::width, static_cast<float>(outputH) / Canvas::height);
    offsetX_ = (static_cast<float>(outputW) - Canvas::width * scale_) * 0.5f;
    offsetY_ = (static_cast<float>(outputH) - Canvas::height * scale_) * 0.5f;
    pixelsPerWindowX_ = static_cast<float>(outputW) / static_cast<float>(windowW_);
    pixelsPerWindowY_ = static_cast<float>(outputH) / static_cast<float>(windowH_);
}

bool Letterbox::windowToLogical(float wx, float wy, Vec2& logical) const {
    float cx = (wx * pixelsPerWindowX_ - offsetX_) / scale_;
    float cy = (wy * pixelsPerWindowY_ - offsetY_) / scale_;
    // Edges count as inside; on the bars, logical stays untouched.
    if (cx < 0.0f || cy < 0.0f || cx > Canvas::width || cy > Canvas::height) return false;
    logical = Canvas::toLogical({cx, cy});
    return true;
}

bool Letterbox::normalizedToLogical(float nx, float ny, Vec2& logical) const {
    return windowToLogical(nx * static_cast<float>(windowW_), ny * static_cast<float>(windowH_), logical);
}

} // namespace qf
