#include "engine/WallClock.h"

#include <chrono>
#include <ctime>

namespace qf {

namespace {
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t epochTicks = 621'355'968'000'000'000LL;

class SystemClock final : public WallClock {
public:
    int64_t nowMs() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

int64_t localOffsetSeconds(int64_t ms) {
    std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}
} // namespace

int64_t WallClock::localTicks() const {
    int64_t ms = nowMs();
    return epochTicks + (ms + localOffsetSeconds(ms) * 1000) * 10'000;
}

// The manual clock runs in UTC so tests do not depend on the machine's zone.
int64_t ManualClock::localTicks() const { return epochTicks + ms_ * 10'000; }

std::unique_ptr<WallClock> WallClock::system() { return std::make_unique<SystemClock>(); }

} // namespace qf
