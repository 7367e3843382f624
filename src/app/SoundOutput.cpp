#include "app/SoundOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <system_error>

namespace qf {

SoundOutput::SoundOutput(std::filesystem::path soundsDir, Log log) : dir_(std::move(soundsDir)), log_(std::move(log)) {}

SoundOutput::~SoundOutput() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundOutput::openDevice() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_(std::string("sound: no audio device (") + SDL_GetError() + "); the game goes on silent");
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_(std::string("sound: no audio device (") + Mix_GetError() + "); the game goes on silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(32);
    open_ = true;
    return true;
}

std::filesystem::path SoundOutput::findClip(const std::string& clip) const {
    if (clip.empty() || clip.find('/') != std::string::npos || clip.find('\\') != std::string::npos) return {};
    std::error_code ec;
    for (const char* ext : {".ogg", ".wav", ".mp3", ".flac"}) {
        auto p = dir_ / (clip + ext);
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

Mix_Chunk* SoundOutput::chunk(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    if (auto file = findClip(clip); !file.empty()) {
        c = Mix_LoadWAV(file.string().c_str());
        if (!c) log_("sound: cannot read " + file.string() + " (" + Mix_GetError() + ")");
    }
    chunks_[clip] = c;
    return c;
}

void SoundOutput::play(const void* source, const std::string& clip, float volume, bool loop) {
    if (findClip(clip).empty()) {
        if (missing_.insert(clip).second)
            log_("sound: missing clip '" + clip + "' (no " + (dir_ / clip).string() + ".ogg/.wav/.mp3/.flac)");
        return;
    }
    if (!open_) return;
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    if (loop) stop(source);
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0) return; // every channel busy: this one-shot is dropped
    Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
    if (static_cast<size_t>(ch) >= owner_.size()) owner_.resize(static_cast<size_t>(ch) + 1, nullptr);
    owner_[static_cast<size_t>(ch)] = source;
}

void SoundOutput::stop(const void* source) {
    // A channel belongs to the source that started its latest sound, so a finished and
    // reused channel is never cut off for someone else.
    for (size_t ch = 0; ch < owner_.size(); ++ch)
        if (owner_[ch] == source) {
            owner_[ch] = nullptr;
            if (open_) Mix_HaltChannel(static_cast<int>(ch));
        }
}

void SoundOutput::pauseAll(bool paused) {
    if (!open_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

} // namespace qf
