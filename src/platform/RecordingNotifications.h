// A notification service that only records, for tests and headless runs.
#pragma once

#include "platform/LocalNotifications.h"

#include <vector>

namespace qf {

class WallClock;

class RecordingNotifications final : public LocalNotifications {
public:
    struct Pending {
        LocalNotification notification;
        int64_t dueMs = 0; // wall-clock time it would show; the delay alone without a clock
    };

    // With a clock, each reminder records when it falls due.
    explicit RecordingNotifications(const WallClock* clock = nullptr) : clock_(clock) {}

    void cancelAll() override;
    int schedule(const LocalNotification& notification) override;

    std::vector<Pending> pending;               // scheduled and not cancelled
    std::vector<LocalNotification> scheduled;   // every request, in order
    int cancelCount = 0;

private:
    const WallClock* clock_;
};

} // namespace qf
