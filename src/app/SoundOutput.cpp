/*
 * Plays clips by name: play looks for a matching file, takes its decoded sound from a cache,
 * starts it on a free mixer channel and notes which source owns that channel, so stop can find it
 * later. Sound is heard only after openDevice succeeds; without a device, play still looks up the
 * file and logs missing clips. Clip lengths come from WAV headers alone and need no device.
 */
#include "app/SoundOutput.h"

#include "engine/SpriteLibrary.h"

#if QF_WINDOW
#include <SDL.h>
#include <SDL_mixer.h>
#endif

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <system_error>

namespace qf {

SoundOutput::SoundOutput(std::filesystem::path soundsDir, Log log) : dir_(std::move(soundsDir)), log_(std::move(log)) {}

// Channels are halted before their chunks are freed, and chunks are freed while the mixer is still
// open. A null entry is a clip that failed to load. If the device never opened, there is nothing
// to undo.
SoundOutput::~SoundOutput() {
#if QF_WINDOW
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
#endif
}

// Divides the data chunk's size by the byte rate: 352800 bytes at 176400 per second give 2 s.
// Returns 0 for anything it cannot read. Samples are not loaded.
float SoundOutput::wavSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char riff[12];
    if (!in.read(riff, 12) || std::string(riff, 4) != "RIFF" || std::string(riff + 8, 4) != "WAVE") return 0.0f;
    uint32_t byteRate = 0;
    // The limit ends the search in a malformed file with endless small chunks.
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char h[8];
        if (!in.read(reinterpret_cast<char*>(h), 8)) return 0.0f;
        // RIFF numbers are little-endian; building them byte by byte works on any host.
        uint32_t size = uint32_t(h[4]) | (uint32_t(h[5]) << 8) | (uint32_t(h[6]) << 16) | (uint32_t(h[7]) << 24);
        std::string id(reinterpret_cast<char*>(h), 4);
        if (id == "fmt ") {
            unsigned char f[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(f), 16)) return 0.0f;
            byteRate = uint32_t(f[8]) | (uint32_t(f[9]) << 8) | (uint32_t(f[10]) << 16) | (uint32_t(f[11]) << 24);
            // Skips what is left of the chunk plus the pad byte after an odd size: 18 skips 2, and
            // 17 skips 1 + 1.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            // A data chunk ahead of the format chunk has no rate yet and yields 0.
            return byteRate ? static_cast<float>(static_cast<double>(size) / byteRate) : 0.0f;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0.0f;
}

// Files a length under the name without extension, door.wav as clip door, and returns how many
// were set. A folder that cannot be read gives 0, as errors go to ec instead of being thrown.
int SoundOutput::registerClipLengths(const std::filesystem::path& dir, SpriteLibrary& library) {
    std::error_code ec;
    int n = 0;
    for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (it->path().extension() != ".wav") continue;
        if (float s = wavSeconds(it->path()); s > 0.0f) {
            library.clip(it->path().stem().string())->length = s;
            ++n;
        }
    }
    return n;
}

bool SoundOutput::openDevice() {
#if !QF_WINDOW
    log_("sound: this build has no sound output (built without SDL); the game goes on silent");
    return false;
#else
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_(std::string("sound: no audio device (") + SDL_GetError() + "); the game goes on silent");
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_(std::string("sound: no audio device (") + Mix_GetError() + "); the game goes on silent");
        // Undone here because the destructor does nothing while open_ is false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(32);
    open_ = true;
    return true;
#endif
}

// Names with a slash or backslash are refused, keeping the lookup inside dir_. Extension order
// decides between duplicates: door.ogg wins over door.wav.
std::filesystem::path SoundOutput::findClip(const std::string& clip) const {
    if (clip.empty() || clip.find('/') != std::string::npos || clip.find('\\') != std::string::npos) return {};
    std::error_code ec;
    for (const char* ext : {".ogg", ".wav", ".mp3", ".flac"}) {
        auto p = dir_ / (clip + ext);
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

#if QF_WINDOW
// Failed loads are cached as null too, so an unreadable file is tried and logged once. chunks_
// owns the result.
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
#endif

// A found clip is remembered and not searched for again. A missing one is logged once but looked
// up at each call, so a file added later will play.
void SoundOutput::play(const void* source, const std::string& clip, float volume, bool loop) {
    if (!known_.count(clip) && findClip(clip).empty()) {
        if (missing_.insert(clip).second)
            log_("sound: missing clip '" + clip + "' (no " + (dir_ / clip).string() + ".ogg/.wav/.mp3/.flac)");
        return;
    }
    known_.insert(clip);
#if QF_WINDOW
    if (!open_) return;
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    // A new loop replaces everything this source is playing; one-shots may overlap.
    if (loop) stop(source);
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0) return; // every channel busy: this one-shot is dropped
    // Set for each sound, as a channel keeps its previous volume. With a maximum of 128, 0.7
    // becomes 89.6 + 0.5, cut to 90.
    Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
    if (static_cast<size_t>(ch) >= owner_.size()) owner_.resize(static_cast<size_t>(ch) + 1, nullptr);
    owner_[static_cast<size_t>(ch)] = source;
#else
    (void)source, (void)volume, (void)loop;
#endif
}

// Ends loops and one-shots alike. The source pointer is only compared, so it may belong to an
// object already gone.
void SoundOutput::stop(const void* source) {
    // A channel belongs to the source that started its latest sound, so a finished and
    // reused channel is never cut off for someone else.
    for (size_t ch = 0; ch < owner_.size(); ++ch)
        if (owner_[ch] == source) {
            owner_[ch] = nullptr;
#if QF_WINDOW
            if (open_) Mix_HaltChannel(static_cast<int>(ch));
#endif
        }
}

// Channel -1 means all of them; resumed sounds continue where they were held.
void SoundOutput::pauseAll(bool paused) {
#if QF_WINDOW
    if (!open_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
#else
    (void)paused;
#endif
}

} // namespace qf
