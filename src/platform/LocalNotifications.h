// The device's local notifications as the game sees them: cancel every reminder, schedule one.
#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <string>

namespace qf {

// Kinds of small icon the service offers.
enum class NotificationIcon { Bell, Clock, Event, Heart, Message, Star };

// One reminder request; the service decides how much of it its device can show.
struct LocalNotification {
    int id = 0;
    int64_t delayMs = 0; // from now until it shows
    std::string title;
    std::string message;
    std::string ticker;
    bool sound = true;
    bool vibration = true;
    bool light = true;
    NotificationIcon smallIcon = NotificationIcon::Bell;
    Color smallIconColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::string largeIcon; // name of an image resource
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    // Forgets every reminder the game has scheduled.
    virtual void cancelAll() = 0;
    // Returns the reminder's id.
    virtual int schedule(const LocalNotification& notification) = 0;
    // Shows the reminders that have come due; called now and then while the game runs.
    virtual void poll() {}
};

} // namespace qf
