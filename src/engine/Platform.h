// What the game asks of the device: log, web links, quitting and audio output.
#pragma once

#include <string>
#include <vector>

namespace qf {

class Platform {
public:
    virtual ~Platform() = default;
    virtual void log(const std::string& line) = 0;
    virtual void openURL(const std::string& url) = 0;
    virtual void quit() = 0;
    // Audio output; channel is an audio source's identity so it can be stopped.
    virtual void playClip(const void* channel, const std::string& clip, float volume, bool loop) = 0;
    virtual void stopChannel(const void* channel) = 0;
};

// Records every call; the default platform of a headless engine and of tests.
class RecordingPlatform : public Platform {
public:
    struct Played {
        const void* channel;
        std::string clip;
        float volume;
        bool loop;
    };
    void log(const std::string& line) override { logs.push_back(line); }
    void openURL(const std::string& url) override { urls.push_back(url); }
    void quit() override { quitRequested = true; }
    void playClip(const void* channel, const std::string& clip, float volume, bool loop) override {
        played.push_back({channel, clip, volume, loop});
    }
    void stopChannel(const void* channel) override { stopped.push_back(channel); }

    std::vector<std::string> logs;
    std::vector<std::string> urls;
    std::vector<Played> played;
    std::vector<const void*> stopped;
    bool quitRequested = false;
};

} // namespace qf
