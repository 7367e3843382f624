// Game time in integer ticks: scaled and unscaled clocks, the frame step and the global time scale.
#pragma once

#include <cstdint>

namespace qf {

class Time {
public:
    // 7.2M ticks a second make 1/30, 1/50, 1/60, 1/120 and 1/144 s whole numbers, so
    // waits at those frame rates end on exact frames instead of drifting with float sums.
    static constexpr int64_t ticksPerSecond = 7'200'000;
    static int64_t toTicks(double seconds) { return static_cast<int64_t>(seconds * ticksPerSecond + (seconds >= 0 ? 0.5 : -0.5)); }
    static double toSeconds(int64_t ticks) { return static_cast<double>(ticks) / ticksPerSecond; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0.0f ? 0.0f : s; }

    // This frame's step, scaled and unscaled.
    // Cached at the frame's start: hooks read it every frame.
    float deltaTime() const { return delta_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    int64_t deltaTicks() const { return deltaTicks_; }
    int64_t unscaledDeltaTicks() const { return unscaledDeltaTicks_; }

    // Time since the engine started.
    double time() const { return toSeconds(ticks_); }
    double unscaledTime() const { return toSeconds(unscaledTicks_); }
    int64_t ticks() const { return ticks_; }
    int64_t unscaledTicks() const { return unscaledTicks_; }
    uint64_t frameCount() const { return frames_; }

    // Called by the engine at the start of a frame.
    void advance(double dtSeconds) {
        unscaledDeltaTicks_ = toTicks(dtSeconds);
        deltaTicks_ = timeScale_ == 1.0f ? unscaledDeltaTicks_
                                         : static_cast<int64_t>(static_cast<double>(unscaledDeltaTicks_) * timeScale_ + 0.5);
        delta_ = static_cast<float>(toSeconds(deltaTicks_));
        unscaledDelta_ = static_cast<float>(toSeconds(unscaledDeltaTicks_));
        ticks_ += deltaTicks_;
        unscaledTicks_ += unscaledDeltaTicks_;
        ++frames_;
    }

private:
    float timeScale_ = 1.0f;
    float delta_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    int64_t deltaTicks_ = 0;
    int64_t unscaledDeltaTicks_ = 0;
    int64_t ticks_ = 0;
    int64_t unscaledTicks_ = 0;
    uint64_t frames_ = 0;
};

} // namespace qf
