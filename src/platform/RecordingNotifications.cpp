/*
 * Keeps requests in two lists: cancelAll() empties pending but leaves scheduled, so the full
 * history survives a cancel.
 */
#include "platform/RecordingNotifications.h"

#include "engine/WallClock.h"

namespace qf {

void RecordingNotifications::cancelAll() {
    pending.clear();
    ++cancelCount;
}

int RecordingNotifications::schedule(const LocalNotification& notification) {
    scheduled.push_back(notification);
    // A clock at 5000 and a delay of 2000 give 7000.
    pending.push_back({notification, (clock_ ? clock_->nowMs() : 0) + notification.delayMs});
    return notification.id;
}

} // namespace qf
