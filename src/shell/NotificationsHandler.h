// Plans the local reminder that invites the player back, each time its scene starts.
#pragma once

#include "engine/Component.h"

namespace qf {

struct LocalNotification;

class NotificationsHandler : public Component {
    QF_COMPONENT(NotificationsHandler)
public:
    // Cancels every reminder, then schedules the default one: one pending reminder per run.
    void start() override;

    void DefaultNotification();
    // Scene bindings: each adds a reminder beside the pending one.
    void BellDailyRewNotification();
    void MessageDailyRewNotification();

private:
    LocalNotification defaultReminder();
};

} // namespace qf
