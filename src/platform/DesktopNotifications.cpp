/*
 * Keeps reminders as a JSON array in the save and starts a notifier program for each one that
 * falls due. Scheduling reads the whole list, appends to it and writes it back, which also
 * refreshes the cached earliest due time. poll() compares the clock with that time and parses the
 * save only once it is reached. Started notifiers are remembered by process id until reap() has
 * collected them.
 */
#include "platform/DesktopNotifications.h"

#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/PreferenceStore.h"
#include "engine/WallClock.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace qf {

namespace {

std::vector<DesktopNotifications::Stored> parse(const std::string& text) {
    std::vector<DesktopNotifications::Stored> out;
    if (text.empty()) return out;
    // A damaged entry in the save costs one reminder, never the start of the game.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    // Parsing with exceptions turned off gives a discarded value for broken text; that is no array
    // either, so it ends here as an empty list.
    if (!doc.is_array()) return out;
    for (auto& e : doc) {
        if (!e.is_object()) continue;
        DesktopNotifications::Stored s;
        // value() falls back to the default for a missing key, but throws when the key holds a
        // kind that does not convert.
        try {
            s.id = e.value("id", 0);
            s.dueMs = e.value("due", int64_t{0});
            s.title = e.value("title", std::string());
            s.message = e.value("message", std::string());
            s.largeIcon = e.value("largeIcon", std::string());
        } catch (const nlohmann::json::exception&) {
            continue; // a value of the wrong kind
        }
        out.push_back(std::move(s));
    }
    return out;
}

} // namespace

DesktopNotifications::DesktopNotifications(Engine& engine, std::filesystem::path notifier)
    : engine_(engine), notifier_(notifier.empty() ? findOnPath("notify-send") : std::move(notifier)) {}

// Does not block: a notifier that is still running is left to finish by itself.
DesktopNotifications::~DesktopNotifications() { reap(false); }

std::filesystem::path DesktopNotifications::findOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string all(path);
    size_t start = 0;
    // For "/a:/b" (5 characters) the passes start at 0 and 3; then start becomes 6 and the loop
    // ends.
    while (start <= all.size()) {
        size_t end = all.find(':', start);
        if (end == std::string::npos) end = all.size();
        std::string dir = all.substr(start, end - start);
        if (!dir.empty()) {
            std::filesystem::path candidate = std::filesystem::path(dir) / program;
            // A directory can pass the execute check as well, hence the second test.
            if (::access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate)) return candidate;
        }
        start = end + 1;
    }
    return {};
}

std::vector<DesktopNotifications::Stored> DesktopNotifications::pending() const {
    return parse(engine_.prefs().getString(saveKey));
}

void DesktopNotifications::store(const std::vector<Stored>& list) {
    nlohmann::json doc = nlohmann::json::array();
    for (auto& s : list)
        doc.push_back({{"id", s.id}, {"due", s.dueMs}, {"title", s.title}, {"message", s.message}, {"largeIcon", s.largeIcon}});
    engine_.prefs().setString(saveKey, doc.dump());
    noteNextDue(list);
}

void DesktopNotifications::noteNextDue(const std::vector<Stored>& list) {
    // An empty list leaves the maximum here, so later polls return at once until something is
    // scheduled.
    nextDueMs_ = INT64_MAX;
    for (auto& s : list) nextDueMs_ = std::min(nextDueMs_, s.dueMs);
    nextDueKnown_ = true;
}

void DesktopNotifications::cancelAll() { store({}); }

int DesktopNotifications::schedule(const LocalNotification& n) {
    auto list = pending();
    // Stored as a wall-clock time, not a delay, so it still holds in a later run. An entry with
    // the same id is not replaced.
    list.push_back({n.id, engine_.clock().nowMs() + n.delayMs, n.title, n.message, n.largeIcon});
    store(list);
    return n.id;
}

void DesktopNotifications::poll() {
    reap(false);
    int64_t now = engine_.clock().nowMs();
    // The first poll finds the time unknown and reads the save, which picks up reminders left by
    // an earlier run.
    if (nextDueKnown_ && now < nextDueMs_) return;
    auto list = pending();
    // Moves the due ones to the back and keeps the order within both groups: due times 100, 300,
    // 200 at now = 200 become 300 | 100, 200.
    auto due = std::stable_partition(list.begin(), list.end(), [&](const Stored& s) { return s.dueMs > now; });
    if (due == list.end()) {
        noteNextDue(list);
        return;
    }
    std::vector<Stored> shown(due, list.end());
    list.erase(due, list.end());
    // Saved before anything is shown, so a reminder whose notifier cannot start is not tried again
    // on the next poll.
    store(list);
    for (auto& s : shown) show(s);
}

void DesktopNotifications::show(const Stored& reminder) {
    if (notifier_.empty()) return;
    std::string program = notifier_.string();
    std::vector<std::string> args{program, "--app-name=Quillfern"};
    std::filesystem::path icon = engine_.dataDir() / "sprites" / (reminder.largeIcon + ".png");
    if (!reminder.largeIcon.empty() && std::filesystem::exists(icon)) args.push_back("--icon=" + icon.string());
    // Everything after "--" is text, even a title that starts with a dash.
    args.push_back("--");
    args.push_back(reminder.title);
    args.push_back(reminder.message);
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must not grow or change from here until
    // the spawn call.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Run directly with an argument vector: nothing in a reminder's text reaches a shell.
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) == 0)
        children_.push_back(pid);
    else
        engine_.platform().log("Could not run " + program + " for a reminder");
}

void DesktopNotifications::reap(bool block) {
    // A running child gives 0 under WNOHANG and stays listed. ECHILD means there is no such child
    // left to wait for, so its id is dropped too.
    std::erase_if(children_, [&](pid_t pid) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, block ? 0 : WNOHANG);
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

void DesktopNotifications::waitForNotifiers() { reap(true); }

} // namespace qf
