// The device services of a desktop run: log to stderr and a file, browser links, quit and sound.
#pragma once

#include "engine/Platform.h"

#include <fstream>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace qf {

class SoundOutput;

class DesktopPlatform final : public Platform {
public:
    struct Options {
        // Headless and scripted runs only log links instead of opening a browser.
        bool openLinks = true;
        std::string logFile; // empty: stderr only
        bool logToStderr = true;
        bool truncateLog = false;
        // Keep log lines and links for takeLogs()/takeLinks() (scripted runs report them).
        bool capture = false;
    };

    DesktopPlatform(Options options, SoundOutput* sound);
    ~DesktopPlatform() override;

    void log(const std::string& line) override;
    void openURL(const std::string& url) override;
    void quit() override { quitRequested_ = true; }
    void playClip(const void* channel, const std::string& clip, float volume, bool loop) override;
    void stopChannel(const void* channel) override;

    bool quitRequested() const { return quitRequested_; }
    void clearQuitRequest() { quitRequested_ = false; }
    // Every link asked for, opened or not.
    const std::vector<std::string>& links() const { return links_; }
    size_t logCount() const { return logCount_; }
    std::vector<std::string> takeLogs() { return std::exchange(capturedLogs_, {}); }
    std::vector<std::string> takeLinks() { return std::exchange(capturedLinks_, {}); }

    // Only web and mail links reach the browser; anything else could open local files or
    // pass itself off as an option of the opener.
    static bool isOpenableLink(const std::string& url);

private:
    void reapChildren();

    Options options_;
    SoundOutput* sound_;
    std::ofstream logFile_;
    bool quitRequested_ = false;
    std::vector<std::string> links_;
    std::vector<std::string> capturedLogs_;
    std::vector<std::string> capturedLinks_;
    std::vector<pid_t> children_;
    size_t logCount_ = 0;
};

} // namespace qf
