// Plays the game's sound effects and music through SDL2_mixer from the data folder's sounds.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace qf {

class SpriteLibrary;

class SoundOutput {
public:
    using Log = std::function<void(const std::string&)>;

    SoundOutput(std::filesystem::path soundsDir, Log log);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // Opens the audio device; on failure says so once and stays silent.
    bool openDevice();
    bool deviceOpen() const { return open_; }

    // source: the audio source's identity, so its sounds can be stopped together.
    // A looping sound replaces whatever the source played before; one-shots overlap.
    void play(const void* source, const std::string& clip, float volume, bool loop);
    void stop(const void* source);
    void pauseAll(bool paused);

    // Seconds of a WAV file from its header; 0 when it cannot tell.
    static float wavSeconds(const std::filesystem::path& file);
    // Gives every clip under dir its length, so sources know when a one-shot has ended
    // with or without a device.
    static int registerClipLengths(const std::filesystem::path& dir, SpriteLibrary& library);

    // "<dir>/<clip>.ogg", .wav, .mp3 or .flac; empty when there is none.
    std::filesystem::path findClip(const std::string& clip) const;

private:
    Mix_Chunk* chunk(const std::string& clip);

    std::filesystem::path dir_;
    Log log_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> missing_;
    std::set<std::string> known_; // clips whose file was found once
    std::vector<const void*> owner_; // by mixer channel
};

} // namespace qf
