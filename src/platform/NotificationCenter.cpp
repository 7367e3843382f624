/*
 * Finds or creates the one component that holds the engine's notification service, and polls that
 * service from its update. of() and install() both go through centre(), so they work on the same
 * holder. An install() before the first of() means the default choice is not made.
 */
#include "platform/NotificationCenter.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "platform/DesktopNotifications.h"
#include "platform/RecordingNotifications.h"

namespace qf {

QF_REGISTER_COMPONENT(NotificationCenter);

NotificationCenter& NotificationCenter::centre(Engine& engine) {
    // Destroyed roots are passed over, so a holder on its way out is not handed back.
    for (auto& root : engine.roots())
        if (!root->destroyed())
            if (auto* c = root->getComponent<NotificationCenter>()) return *c;
    GameObject* o = engine.createObject(objectName);
    o->setPersistent(true);
    return *o->addComponent<NotificationCenter>();
}

LocalNotifications& NotificationCenter::of(Engine& engine) {
    NotificationCenter& c = centre(engine);
    if (!c.service_) {
        if (!engine.prefs().file().empty())
            c.service_ = std::make_unique<DesktopNotifications>(engine);
        else
            c.service_ = std::make_unique<RecordingNotifications>(&engine.clock());
    }
    return *c.service_;
}

LocalNotifications& NotificationCenter::install(Engine& engine, std::unique_ptr<LocalNotifications> service) {
    NotificationCenter& c = centre(engine);
    // The assignment destroys the former service; a reference obtained earlier from of() must not
    // be used afterwards.
    c.service_ = std::move(service);
    return *c.service_;
}

void NotificationCenter::update() {
    // Reminders are minutes or hours apart; a look once a second is plenty.
    double now = engine().time().unscaledTime();
    if (!service_ || now < nextPoll_) return;
    // A poll at 12.3 seconds allows the next from 13.3 on.
    nextPoll_ = now + 1.0;
    service_->poll();
}

} // namespace qf
