/*
 * Carries out what the engine asks of the desktop: log lines are fanned out to memory, stderr and
 * a file, links are checked and passed to xdg-open, and sound calls go on to an optional output.
 * Each link opened leaves a child process, whose id is kept until a later call collects it.
 */
#include "app/DesktopPlatform.h"

#include "app/SoundOutput.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace qf {

DesktopPlatform::DesktopPlatform(Options options, SoundOutput* sound) : options_(std::move(options)), sound_(sound) {
    if (!options_.logFile.empty()) {
        logFile_.open(options_.logFile, options_.truncateLog ? std::ios::trunc : std::ios::app);
        if (!logFile_) std::cerr << "quillfern: cannot write the log file " << options_.logFile << "\n";
    }
}

// Collects only openers that have already ended, so destruction does not wait for one still
// running.
DesktopPlatform::~DesktopPlatform() { reapChildren(); }

void DesktopPlatform::log(const std::string& line) {
    ++logCount_;
    if (options_.capture) capturedLogs_.push_back(line);
    if (options_.logToStderr) std::cerr << line << '\n' << std::flush;
    if (logFile_) logFile_ << line << '\n' << std::flush;
}

bool DesktopPlatform::isOpenableLink(const std::string& url) {
    auto starts = [&](const char* p) {
        size_t n = std::strlen(p);
        if (url.size() <= n) return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        return true;
    };
    if (!(starts("https://") || starts("http://") || starts("mailto:"))) return false;
    // Refuses control characters such as a newline, which would also split the log line that shows
    // the link.
    return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

void DesktopPlatform::openURL(const std::string& url) {
    links_.push_back(url);
    if (options_.capture) capturedLinks_.push_back(url);
    if (!isOpenableLink(url)) {
        log("link not opened (only http, https and mailto links are): " + url);
        return;
    }
    if (!options_.openLinks) {
        log("link (not opened in a headless run): " + url);
        return;
    }
    // Clears ended openers before adding one, so zombies do not pile up over a long run.
    reapChildren();
    // The address is one argument of its own: no shell ever sees it.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // argv needs writable char pointers, hence the local copies; they have to live until the spawn
    // call returns.
    std::string prog = "xdg-open";
    std::string arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so rc goes to strerror and errno is not
    // consulted.
    if (rc != 0) {
        log("cannot open link " + url + ": xdg-open: " + std::strerror(rc));
        return;
    }
    children_.push_back(pid);
}

void DesktopPlatform::reapChildren() {
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [](pid_t p) {
                                       int status = 0;
                                       pid_t r = waitpid(p, &status, WNOHANG);
                                       // A result of 0 means still running, and the id stays.
                                       // ECHILD means there is no such child left to wait for, so
                                       // the id is dropped.
                                       return r == p || (r < 0 && errno == ECHILD);
                                   }),
                    children_.end());
}

void DesktopPlatform::playClip(const void* channel, const std::string& clip, float volume, bool loop) {
    // Without a sound output, playing and stopping do nothing.
    if (sound_) sound_->play(channel, clip, volume, loop);
}

void DesktopPlatform::stopChannel(const void* channel) {
    if (sound_) sound_->stop(channel);
}

} // namespace qf
