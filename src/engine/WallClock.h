// Injectable wall clock: real time in the game, a settable clock in tests.
#pragma once

#include <cstdint>
#include <memory>

namespace qf {

class WallClock {
public:
    virtual ~WallClock() = default;
    // Milliseconds since the Unix epoch.
    virtual int64_t nowMs() const = 0;
    // Local time in 100-ns ticks since 0001-01-01, the form countdowns store as decimal strings.
    virtual int64_t localTicks() const;

    static std::unique_ptr<WallClock> system();
};

// A clock that moves only when told to.
class ManualClock final : public WallClock {
public:
    explicit ManualClock(int64_t ms = 1'700'000'000'000) : ms_(ms) {}
    int64_t nowMs() const override { return ms_; }
    int64_t localTicks() const override;
    void set(int64_t ms) { ms_ = ms; }
    void advance(int64_t ms) { ms_ += ms; }

private:
    int64_t ms_;
};

} // namespace qf
