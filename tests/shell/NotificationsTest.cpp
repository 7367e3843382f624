/*
 * Checks reminders from the handler that schedules them down to the desktop program that shows
 * them. The first tests install a recording service, start the handler and read what it scheduled
 * and cancelled. The desktop tests swap in a small shell script for the notifier, then schedule,
 * advance the clock, poll and read back the file the script wrote. Due times come from the
 * engine's manual clock, so hours pass in one call, while the script is a real process that has to
 * be waited for before its output is read.
 */
#include "ShellHarness.h"

#include "engine/WallClock.h"
#include "platform/DesktopNotifications.h"
#include "platform/NotificationCenter.h"
#include "platform/RecordingNotifications.h"
#include "shell/NotificationsHandler.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace qf::test {
namespace {

constexpr int64_t hourMs = 3'600'000;

class NotificationsTest : public ShellTest {
protected:
    // The static_cast has no run-time check, so it relies on the fixture's engine running on a
    // ManualClock.
    ManualClock& clock() { return static_cast<ManualClock&>(engine().clock()); }

    // The centre takes ownership of the new service and hands back a reference. Call this before
    // startHandler, so that the handler's requests land in the recorder; it shares the engine's
    // clock, so advancing that clock moves later due times.
    RecordingNotifications& recorder() {
        return static_cast<RecordingNotifications&>(
            NotificationCenter::install(engine(), std::make_unique<RecordingNotifications>(&engine().clock())));
    }

    NotificationsHandler* startHandler() {
        GameObject* o = make("Reminder");
        auto* h = o->addComponent<NotificationsHandler>();
        // Runs the frame in which the new component starts; the cancel and the 23 hour reminder
        // come from that start.
        step();
        return h;
    }
};

// A start cancels what is pending and then schedules anew. With starts at hour 0 and hour 5, two
// reminders are scheduled in total, but only the one due at hour 28 is left.
TEST_F(NotificationsTest, EachStartLeavesOneReminderTwentyThreeHoursAfterIt) {
    RecordingNotifications& rec = recorder();
    startHandler();
    clock().advance(5 * hourMs);
    // Read after the advance and before the start, since the due time is compared exactly with
    // this value plus 23 hours.
    int64_t secondStart = clock().nowMs();
    startHandler();
    ASSERT_EQ(rec.pending.size(), 1u);
    EXPECT_EQ(rec.cancelCount, 2);
    EXPECT_EQ(rec.scheduled.size(), 2u);
    EXPECT_EQ(rec.pending[0].dueMs, secondStart + 23 * hourMs);
    const LocalNotification& n = rec.pending[0].notification;
    EXPECT_EQ(n.title, "Quillfern");
    EXPECT_EQ(n.message, "Customer are hungry! Please serve them!");
    EXPECT_EQ(n.ticker, "Ticker");
    EXPECT_TRUE(n.sound && n.vibration && n.light);
    EXPECT_EQ(n.smallIcon, NotificationIcon::Heart);
    EXPECT_EQ(n.smallIconColor, (Color{0.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(n.largeIcon, "app_icon");
    EXPECT_GE(n.id, 0);
    EXPECT_LT(n.id, INT_MAX);
}

// The two scene calls add reminders without cancelling, so the cancel count stays at 1 from the
// start and three are pending. The next start clears them all and leaves its own.
TEST_F(NotificationsTest, SceneRemindersAddBesideThePendingOneUntilTheNextStart) {
    RecordingNotifications& rec = recorder();
    NotificationsHandler* h = startHandler();
    h->BellDailyRewNotification();
    h->MessageDailyRewNotification();
    ASSERT_EQ(rec.pending.size(), 3u);
    EXPECT_EQ(rec.cancelCount, 1);
    EXPECT_EQ(rec.pending[1].notification.title, "Energy Restored");
    EXPECT_EQ(rec.pending[1].notification.message, "Come and serve the Customers!");
    EXPECT_EQ(rec.pending[1].notification.delayMs, 10 * 60'000);
    EXPECT_EQ(rec.pending[1].notification.smallIcon, NotificationIcon::Bell);
    EXPECT_EQ(rec.pending[2].notification.title, "Daily Reward");
    EXPECT_EQ(rec.pending[2].notification.message, "GO Grab Your Daily Reward");
    EXPECT_EQ(rec.pending[2].notification.delayMs, 7'000);
    EXPECT_EQ(rec.pending[2].notification.smallIcon, NotificationIcon::Message);
    EXPECT_EQ(platform().logs.back(), "I Got Call");
    startHandler();
    EXPECT_EQ(rec.pending.size(), 1u);
}

TEST_F(NotificationsTest, AnInMemorySaveGetsTheRecordingService) {
    EXPECT_NE(dynamic_cast<RecordingNotifications*>(&NotificationCenter::of(engine())), nullptr);
    // Two lookups must return the same object, otherwise reminders could be split between
    // services.
    EXPECT_EQ(&NotificationCenter::of(engine()), &NotificationCenter::of(engine()));
    GameObject* holder = engine().find(NotificationCenter::objectName);
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->persistent());
}

// A stand-in for notify-send that writes its arguments, one a line, beside itself.
class DesktopNotificationsTest : public NotificationsTest {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("qf-reminders-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        notifier = dir / "notify-send";
        // The stream is a temporary, so the file is closed at the end of this statement. That
        // matters because Linux refuses to execute a file that is still open for writing. The
        // script appends, so a reminder shown twice would leave its lines twice.
        std::ofstream(notifier) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$(dirname \"$0\")/shown.txt\"\n";
        std::filesystem::permissions(notifier, std::filesystem::perms::owner_all);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Gives an empty string when the script has not run yet, because reading from a file that
    // failed to open adds nothing to the stream.
    std::string shown() {
        std::ifstream in(dir / "shown.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    LocalNotification reminder(const std::string& title, int64_t delayMs) {
        LocalNotification n;
        // All reminders built here share one id, yet two of them can be pending together:
        // scheduling does not replace by id.
        n.id = 7;
        n.title = title;
        n.message = "Customer are hungry! Please serve them!";
        n.delayMs = delayMs;
        return n;
    }

    std::filesystem::path dir;
    std::filesystem::path notifier;
};

TEST_F(DesktopNotificationsTest, PendingRemindersLiveInTheSave) {
    {
        // The inner scope destroys this service before the restart, so the one created later can
        // know the reminders only from the save.
        DesktopNotifications desk(engine(), notifier);
        desk.schedule(reminder("Quillfern", 23 * hourMs));
        desk.schedule(reminder("Later", 24 * hourMs));
    }
    // The commit must come first, as reopening drops changes that were not committed.
    prefs().commit();
    prefs().reopen(); // a restart
    DesktopNotifications desk(engine(), notifier);
    auto pending = desk.pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].title, "Quillfern");
    EXPECT_EQ(pending[0].dueMs, clock().nowMs() + 23 * hourMs);
    desk.cancelAll();
    EXPECT_TRUE(desk.pending().empty());
}

TEST_F(DesktopNotificationsTest, ADueReminderShowsThroughTheNotifierOnce) {
    DesktopNotifications desk(engine(), notifier);
    desk.schedule(reminder("-Quillfern", 7'000)); // a leading dash stays text
    desk.schedule(reminder("Later", hourMs));
    // Nothing is due yet, so this poll must not start the notifier.
    desk.poll();
    desk.waitForNotifiers();
    EXPECT_EQ(shown(), "");
    // The clock now stands exactly on the first due time, which already counts as due. The other
    // reminder, an hour out, stays pending.
    clock().advance(7'000);
    desk.poll();
    // A second poll at the same time must show nothing more, because the first one removed the
    // reminder from the pending list.
    desk.poll();
    desk.waitForNotifiers();
    // The lone -- ends the options, which is why the title with a leading dash arrives as plain
    // text.
    EXPECT_EQ(shown(), "--app-name=Quillfern\n--\n-Quillfern\nCustomer are hungry! Please serve them!\n");
    ASSERT_EQ(desk.pending().size(), 1u);
    EXPECT_EQ(desk.pending()[0].title, "Later");
}

TEST_F(DesktopNotificationsTest, TheCentrePollsTheInstalledService) {
    // The centre owns the service; this raw pointer is only a view of it for the calls below.
    auto* desk = static_cast<DesktopNotifications*>(
        &NotificationCenter::install(engine(), std::make_unique<DesktopNotifications>(engine(), notifier)));
    desk->schedule(reminder("Quillfern", 10'000));
    step();
    clock().advance(10'000);
    // The test never calls poll itself here. Within these 66 frames the centre has to do it.
    stepSeconds(1.1);
    desk->waitForNotifiers();
    EXPECT_NE(shown().find("Quillfern"), std::string::npos);
    EXPECT_TRUE(desk->pending().empty());
}

TEST_F(DesktopNotificationsTest, TheNotifierIsFoundOnThePathOrRemindersLapseQuietly) {
    const char* old = std::getenv("PATH");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    std::string saved = old ? old : "";
    ::setenv("PATH", (dir.string() + ":/nonexistent").c_str(), 1);
    EXPECT_EQ(DesktopNotifications::findOnPath("notify-send"), notifier);
    ::setenv("PATH", "/nonexistent", 1);
    // Constructed while PATH holds no notifier. PATH is restored on the next line, so the empty
    // result checked below must date from construction.
    DesktopNotifications desk(engine());
    ::setenv("PATH", saved.c_str(), 1);
    EXPECT_TRUE(desk.notifier().empty());
    // A delay of 0 is due at the first poll. Without a notifier the reminder is still removed, and
    // nothing is logged.
    desk.schedule(reminder("Quillfern", 0));
    desk.poll();
    EXPECT_TRUE(desk.pending().empty());
    EXPECT_TRUE(platform().logs.empty());
}

TEST_F(DesktopNotificationsTest, ADamagedSaveEntryCostsOnlyThatEntry) {
    prefs().setString(DesktopNotifications::saveKey, "[{\"id\": 1, \"due\": 5, \"title\": \"Kept\"}, 42, \"x\"]");
    DesktopNotifications desk(engine(), notifier);
    // The number and the string in the array are not reminder objects, so one of three entries
    // remains.
    ASSERT_EQ(desk.pending().size(), 1u);
    EXPECT_EQ(desk.pending()[0].title, "Kept");
    // Entries whose values have the wrong kind are damaged too.
    prefs().setString(DesktopNotifications::saveKey,
                      "[{\"id\": \"seven\", \"due\": 5}, {\"id\": 2, \"due\": 6, \"title\": 3}, "
                      "{\"id\": null}, {\"id\": 4, \"due\": 7, \"title\": \"Kept\"}]");
    // The same service sees the new text without being rebuilt, so pending reads the save on each
    // call. Of the four entries only the last has a right kind of value in each field.
    ASSERT_EQ(desk.pending().size(), 1u);
    EXPECT_EQ(desk.pending()[0].id, 4);
    prefs().setString(DesktopNotifications::saveKey, "not json");
    EXPECT_TRUE(desk.pending().empty());
}

} // namespace
} // namespace qf::test
