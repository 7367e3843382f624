/*
 * Builds each reminder from one default and gives it to the notification center. The two
 * scene-bound variants start from that default and replace the delay, title, message and small
 * icon, so its sound, vibration, light and colors carry over to them.
 */
#include "shell/NotificationsHandler.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "platform/LocalNotifications.h"
#include "platform/NotificationCenter.h"

#include <climits>

namespace qf {

QF_REGISTER_COMPONENT(NotificationsHandler);

namespace {
constexpr int64_t minuteMs = 60'000;
constexpr int64_t hourMs = 60 * minuteMs;
} // namespace

LocalNotification NotificationsHandler::defaultReminder() {
    LocalNotification n;
    // Drawn anew for each reminder, so that one scheduled beside another is told apart by its own
    // id.
    n.id = engine().random().range(0, INT_MAX);
    // 23 hours, which is 82,800,000 ms.
    n.delayMs = 23 * hourMs;
    n.title = "Quillfern";
    n.message = "Customer are hungry! Please serve them!";
    n.ticker = "Ticker";
    n.sound = n.vibration = n.light = true;
    n.smallIcon = NotificationIcon::Heart;
    n.smallIconColor = {0.0f, 0.5f, 0.0f, 1.0f};
    n.largeIcon = "app_icon";
    return n;
}

void NotificationsHandler::start() {
    // Cancelling must come first; after scheduling it would remove the new reminder as well.
    NotificationCenter::of(engine()).cancelAll();
    DefaultNotification();
}

void NotificationsHandler::DefaultNotification() { NotificationCenter::of(engine()).schedule(defaultReminder()); }

void NotificationsHandler::BellDailyRewNotification() {
    engine().platform().log("I Got Call");
    LocalNotification n = defaultReminder();
    n.delayMs = 10 * minuteMs;
    n.title = "Energy Restored";
    n.message = "Come and serve the Customers!";
    n.smallIcon = NotificationIcon::Bell;
    NotificationCenter::of(engine()).schedule(n);
}

void NotificationsHandler::MessageDailyRewNotification() {
    LocalNotification n = defaultReminder();
    n.delayMs = 7'000;
    n.title = "Daily Reward";
    n.message = "GO Grab Your Daily Reward";
    n.smallIcon = NotificationIcon::Message;
    NotificationCenter::of(engine()).schedule(n);
}

} // namespace qf
