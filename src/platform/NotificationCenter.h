// Holds the engine's local-notification service on a hidden persistent object and polls it.
#pragma once

#include "engine/Component.h"
#include "platform/LocalNotifications.h"

#include <memory>

namespace qf {

class Engine;

class NotificationCenter : public Component {
    QF_COMPONENT(NotificationCenter)
public:
    static constexpr const char* objectName = "Local Notifications";

    // The engine's service, made on first use: the desktop one when the game runs on a
    // save file, a recording one for an in-memory store (tests, throwaway runs).
    static LocalNotifications& of(Engine& engine);
    // Replaces the engine's service (tests, the front end); returns the installed one.
    static LocalNotifications& install(Engine& engine, std::unique_ptr<LocalNotifications> service);

    LocalNotifications* service() const { return service_.get(); }

    void update() override;

private:
    static NotificationCenter& centre(Engine& engine);

    std::unique_ptr<LocalNotifications> service_;
    double nextPoll_ = 0.0;
};

} // namespace qf
