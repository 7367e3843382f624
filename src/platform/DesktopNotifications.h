// Reminders on a desktop: kept in the save, shown through notify-send when one falls due.
#pragma once

#include "platform/LocalNotifications.h"

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace qf {

class Engine;

// A desktop has no service that wakes a closed game, so a reminder shows only while the game
// runs; the save keeps the pending ones across runs, like a phone's scheduler would.
class DesktopNotifications final : public LocalNotifications {
public:
    // The save key holding the pending reminders as a JSON array.
    static constexpr const char* saveKey = "ScheduledReminders";

    struct Stored {
        int id = 0;
        int64_t dueMs = 0;
        std::string title;
        std::string message;
        std::string largeIcon;
    };

    // notifier: the program to run; empty looks for notify-send on PATH.
    explicit DesktopNotifications(Engine& engine, std::filesystem::path notifier = {});
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void cancelAll() override;
    int schedule(const LocalNotification& notification) override;
    // Shows and forgets every reminder whose time has come.
    void poll() override;

    std::vector<Stored> pending() const;
    // The notifier found, or empty when there is none (reminders then lapse silently).
    const std::filesystem::path& notifier() const { return notifier_; }
    // Waits for the notifiers started so far (tests).
    void waitForNotifiers();

    static std::filesystem::path findOnPath(const std::string& program);

private:
    void store(const std::vector<Stored>& list);
    void show(const Stored& reminder);
    void reap(bool block);

    Engine& engine_;
    std::filesystem::path notifier_;
    std::vector<pid_t> children_;
    // The earliest due time of what this object last stored or read: until then a poll
    // reads nothing, so an idle frame costs no parse and no allocation.
    int64_t nextDueMs_ = 0;
    bool nextDueKnown_ = false;
    void noteNextDue(const std::vector<Stored>& list);
};

} // namespace qf
