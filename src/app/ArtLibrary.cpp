/*
 * Turns an art name into pixels: the name is resolved to a PNG or SVG file, the file is decoded or
 * rasterised, and the surface is kept in a map under the key that is also handed to the caller.
 * When there is no usable file, the caller can ask for a drawn placeholder, which shares the same
 * map and byte count. Cache hits and insertions advance one use counter, and that counter decides
 * what is evicted once the byte budget is exceeded. Sizes can also be read from the start of a
 * file, without SDL or a library instance.
 */
#include "app/ArtLibrary.h"

#include "app/FontLibrary.h"
#include "app/SvgRasterizer.h"
#include "engine/SpriteLibrary.h"

#if QF_WINDOW
#include <SDL.h>
#include <SDL_image.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <system_error>
#include <vector>

namespace qf {

namespace {

#if QF_WINDOW
int clampSize(int v) { return std::clamp(v, 4, 2048); }

// Takes ownership of s: a surface in another format is freed even when the conversion fails and
// null comes back. Null passes through, so the result of a failed load can be handed in directly.
SDL_Surface* toArgb(SDL_Surface* s) {
    if (!s) return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}
#endif

// h is in degrees from 0 up to 360, s and v run from 0 to 1. For h 120, s 0.55, v 0.8: c is 0.44,
// x is 0 and m is 0.36, which gives 92, 204, 92.
Rgb hsv(float h, float s, float v) {
    float c = v * s;
    float hp = h / 60.0f;
    float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    if (hp < 1) r = c, g = x;
    else if (hp < 2) r = x, g = c;
    else if (hp < 3) g = c, b = x;
    else if (hp < 4) g = x, b = c;
    else if (hp < 5) r = x, b = c;
    else r = c, b = x;
    float m = v - c;
    auto to8 = [&](float f) { return static_cast<uint8_t>(std::lround((f + m) * 255.0f)); };
    return {to8(r), to8(g), to8(b)};
}

} // namespace

// On false the outputs may already have been written to, so a caller must use them only after
// true.
bool ArtLibrary::artFileSize(const std::filesystem::path& file, float& width, float& height) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    if (file.extension() == ".png") {
        // 24 bytes reach just far enough: the 8-byte signature, the length and type of the IHDR
        // chunk, then width at offset 16 and height at 20, both big-endian.
        unsigned char h[24] = {};
        if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
        if (h[1] != 'P' || h[2] != 'N' || h[3] != 'G' || h[12] != 'I' || h[13] != 'H') return false;
        auto be = [&](int i) { return (uint32_t(h[i]) << 24) | (uint32_t(h[i + 1]) << 16) | (uint32_t(h[i + 2]) << 8) | h[i + 3]; };
        width = static_cast<float>(be(16));
        height = static_cast<float>(be(20));
        return width > 0 && height > 0;
    }
    // The opening <svg ...> tag: width and height when given in plain numbers or px, else the viewBox.
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer leaves the stream in a failed state, so the byte count
    // decides what was read, not the stream. A tag that starts after the first 4096 bytes is not
    // found.
    head.resize(static_cast<size_t>(in.gcount()));
    size_t open = head.find("<svg");
    if (open == std::string::npos) return false;
    size_t close = head.find('>', open);
    std::string tag = head.substr(open, close == std::string::npos ? std::string::npos : close - open);
    auto attr = [&](const char* name, std::string& out) {
        // The white space required before the name keeps "width" from matching inside
        // "stroke-width".
        std::regex re(std::string("[\\s]") + name + "\\s*=\\s*[\"']([^\"']*)[\"']");
        std::smatch m;
        if (!std::regex_search(tag, m, re)) return false;
        out = m[1];
        return true;
    };
    // "120" and "120px" pass. "100%" and "10mm" fail because of the unit, which sends the caller
    // on to the viewBox.
    auto number = [](const std::string& s, float& out) {
        char* end = nullptr;
        out = std::strtof(s.c_str(), &end);
        std::string unit = end ? std::string(end) : std::string();
        return end != s.c_str() && (unit.empty() || unit == "px") && out > 0;
    };
    std::string w, h, vb;
    bool hasW = attr("width", w), hasH = attr("height", h);
    if (hasW && hasH && number(w, width) && number(h, height)) return true;
    // A size declared as zero is no size: the art is drawn at the size the scene gives it.
    float zw = 1, zh = 1;
    // Text that does not start with a number also parses as 0 and ends here, without a look at the
    // viewBox. "100%" parses as 100 and goes on.
    if ((hasW && (zw = std::strtof(w.c_str(), nullptr)) <= 0) || (hasH && (zh = std::strtof(h.c_str(), nullptr)) <= 0))
        return false;
    if (attr("viewBox", vb)) {
        float v[4] = {};
        char* p = vb.data();
        // The four numbers are min-x, min-y, width and height, split by spaces or commas: "0 0 64
        // 32" gives 64 by 32. A missing number leaves end at p and fails the whole box.
        for (float& f : v) {
            while (*p == ',' || *p == ' ') ++p;
            char* end = nullptr;
            f = std::strtof(p, &end);
            if (end == p) return false;
            p = end;
        }
        width = v[2];
        height = v[3];
        return width > 0 && height > 0;
    }
    return false;
}

int ArtLibrary::registerArtSizes(const std::filesystem::path& dir, SpriteLibrary& sprites) {
    std::error_code ec;
    int n = 0;
    if (!std::filesystem::is_directory(dir, ec)) return 0;
    // The error_code overloads make an unreadable folder end the loop instead of throwing.
    // Subfolders are not entered.
    for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const auto& p = it->path();
        if (!it->is_regular_file(ec) || (p.extension() != ".png" && p.extension() != ".svg")) continue;
        std::string art = p.stem().string();
        // The PNG wins where both exist, as it does when drawing.
        if (p.extension() == ".svg" && std::filesystem::exists(p.parent_path() / (art + ".png"), ec)) continue;
        float w = 0, h = 0;
        if (artFileSize(p, w, h)) {
            sprites.setArtSize(art, {w, h});
            ++n;
        }
    }
    return n;
}

ArtLibrary::ArtLibrary(std::filesystem::path spritesDir, FontLibrary& fonts, Log log)
    : dir_(std::move(spritesDir)), fonts_(fonts), log_(std::move(log)), svg_(std::make_unique<SvgRasterizer>()) {}

// Defined here because the unique_ptr needs SvgRasterizer to be a complete type. The map holds
// plain pointers, so the surfaces have to be freed by hand.
ArtLibrary::~ArtLibrary() { clearCache(); }

int ArtLibrary::rasterSize(int pixels) {
    // Steps, so a scale tween rasterises a few times, not every frame. Art past 512 pixels (a
    // backdrop) is rasterised exactly: copying it unscaled is far cheaper, and it rarely tweens.
    if (pixels > 512) return std::min(pixels, 4096);
    int step = pixels <= 256 ? 8 : 16;
    // Rounds up to the step: 100 becomes 104 and 300 becomes 304. Zero or a negative size counts
    // as 1 and becomes 8.
    return std::clamp((std::max(pixels, 1) + step - 1) / step * step, 4, 4096);
}

// Surfaces handed out earlier are invalid after this. Entries for failed files go too, so those
// files are tried again, but the names in reported_ stay and are not logged a second time.
void ArtLibrary::clearCache() {
#if QF_WINDOW
    for (auto& [k, e] : surfaces_)
        if (e.surface) SDL_FreeSurface(e.surface);
#endif
    surfaces_.clear();
    bytes_ = 0;
    svg_->clear();
}

std::filesystem::path ArtLibrary::findArt(std::string_view art) const {
    // These name checks come before the resolver, so it is never asked for an absolute path, a
    // backslash or a ".." part. Only a whole part counts, so "a..b" is accepted.
    if (art.empty() || art.front() == '/' || art.find('\\') != std::string_view::npos) return {};
    std::filesystem::path rel(art);
    for (auto& part : rel)
        if (part == "..") return {};
    // A resolver that is set has the last word: an empty answer does not fall back to dir_.
    if (resolver_) return resolver_(art);
    std::error_code ec;
    for (const char* ext : {".png", ".svg"}) {
        std::filesystem::path p = dir_ / (std::string(art) + ext);
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

Rgb ArtLibrary::placeholderColor(std::string_view name) {
    // Hashed by hand because std::hash may give other values with another standard library, and
    // the colour would change with it.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // Hue from the hash; saturation and value kept where white and black text both read.
    float hue = static_cast<float>(h % 360u);
    // Four other bits of the hash pick the value, from 0.72 to 0.87, so names that share a hue can
    // still differ.
    float value = 0.72f + static_cast<float>((h >> 12) % 16u) / 100.0f;
    return hsv(hue, 0.55f, value);
}

#if QF_WINDOW
// Drawing art needs SDL; a build without the window front end draws nothing.
SDL_Surface* ArtLibrary::remember(const std::string& key, SDL_Surface* s) {
    // A null surface is stored as well, so a broken file is not read again at each draw. Callers
    // look the key up first; overwriting a live entry here would leak its surface and count its
    // bytes twice.
    Entry& e = surfaces_[key];
    e.surface = s;
    e.lastUsed = ++uses_;
    if (s) bytes_ += static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h);
    // Must follow the stamping of lastUsed, since trim spares the entry whose stamp equals uses_.
    if (bytes_ > budget_) trim();
    return s;
}

// This frees surfaces that earlier calls returned, so a pointer from art() or placeholder() must
// not be kept across another call to either.
void ArtLibrary::trim() {
    // Least recently used first, down to three quarters of the budget; what was drawn last stays.
    std::vector<std::pair<uint64_t, std::string>> order;
    for (auto& [k, e] : surfaces_)
        if (e.surface && e.lastUsed != uses_) order.emplace_back(e.lastUsed, k);
    std::sort(order.begin(), order.end());
    for (auto& [used, k] : order) {
        // With the default budget of 256 MiB, eviction stops at 192 MiB. The gap keeps the next
        // few insertions from trimming again at once.
        if (bytes_ <= budget_ / 4 * 3) break;
        auto it = surfaces_.find(k);
        bytes_ -= static_cast<size_t>(it->second.surface->pitch) * static_cast<size_t>(it->second.surface->h);
        SDL_FreeSurface(it->second.surface);
        surfaces_.erase(it);
    }
}

SDL_Surface* ArtLibrary::art(const std::string& art, int width, int height, std::string& key) {
    std::filesystem::path file = findArt(art);
    if (file.empty()) {
        // insert reports true only for a new name, which limits the message to one per name. The
        // read failure below uses the same set.
        if (reported_.insert(art).second)
            log_("sprite '" + art + "' has no art (no " + (dir_ / art).string() + ".png or .svg); drawing a placeholder");
        return nullptr;
    }
    bool svg = file.extension() == ".svg";
    if (svg) {
        // The rounded size goes into both the key and the rasteriser: a request for 100x50 is
        // cached and drawn as 104x56. A PNG key has no size, because one surface serves every
        // request.
        width = rasterSize(width);
        height = rasterSize(height);
        key = "svg:" + file.string() + ":" + std::to_string(width) + "x" + std::to_string(height);
    } else {
        key = "png:" + file.string();
    }
    if (auto it = surfaces_.find(key); it != surfaces_.end()) {
        it->second.lastUsed = ++uses_;
        // May be null, when an earlier attempt to read this file failed.
        return it->second.surface;
    }
    SDL_Surface* s = nullptr;
    std::string why;
    if (svg) {
        s = svg_->rasterize(file, width, height, why);
        ++rasterizations_;
    } else {
        s = toArgb(IMG_Load(file.string().c_str()));
        if (!s) why = IMG_GetError();
    }
    if (!s && reported_.insert(art).second)
        log_("sprite '" + art + "': cannot read " + file.string() + " (" + why + "); drawing a placeholder");
    return remember(key, s);
}

SDL_Surface* ArtLibrary::placeholder(const std::string& art, int width, int height, std::string& key) {
    width = clampSize(width);
    height = clampSize(height);
    key = "placeholder:" + art + ":" + std::to_string(width) + "x" + std::to_string(height);
    if (auto it = surfaces_.find(key); it != surfaces_.end()) {
        it->second.lastUsed = ++uses_;
        return it->second.surface;
    }

    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return remember(key, nullptr);
    Rgb fill = placeholderColor(art);
    Rgb edge{static_cast<uint8_t>(fill.r * 0.6f), static_cast<uint8_t>(fill.g * 0.6f), static_cast<uint8_t>(fill.b * 0.6f)};
    float radius = std::max(2.0f, std::min(width, height) * 0.18f);
    float border = std::clamp(std::min(width, height) * 0.04f, 1.0f, 4.0f);
    SDL_LockSurface(s);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch, in bytes, because SDL may pad them beyond width * 4.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < width; ++x) {
            // Signed distance to the rounded rectangle's edge (negative inside).
            float px = x + 0.5f, py = y + 0.5f;
            // qx and qy are how far the pixel lies beyond the core rectangle that remains when the
            // radius is taken off each side; inner is non-zero only within that core. In a 100x50
            // box the radius is 9, and the top middle pixel has qx 0 and qy 8.5, so d is -0.5.
            float qx = std::max(std::fabs(px - width * 0.5f) - (width * 0.5f - radius), 0.0f);
            float qy = std::max(std::fabs(py - height * 0.5f) - (height * 0.5f - radius), 0.0f);
            float inner = std::min(std::max(std::fabs(px - width * 0.5f) - (width * 0.5f - radius),
                                            std::fabs(py - height * 0.5f) - (height * 0.5f - radius)),
                                   0.0f);
            float d = std::sqrt(qx * qx + qy * qy) + inner - radius;
            // A ramp one pixel wide smooths the outline: d of -0.5 is opaque, 0 is half covered
            // and 0.5 is clear.
            float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            Rgb c = d > -border ? edge : fill;
            auto a = static_cast<uint32_t>(std::lround(cover * 255.0f));
            row[x] = (a << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
        }
    }
    SDL_UnlockSurface(s);

    // The name, as large as fits.
    float lum = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    uint8_t ink = lum > 150.0f ? 20 : 255;
    int margin = static_cast<int>(border + radius * 0.4f) + 2;
    // One line, shrunk until it fits; a name too long even then wraps.
    int room = std::max(width - 2 * margin, 8);
    SDL_Surface* label = nullptr;
    // For a height of 100 the sizes tried are 25, 20, 16 and 13. Below a height of 48 the first
    // size is already under 12, so the loop is skipped and the wrapped label is used.
    for (int px = std::clamp(height / 4, 10, 40); px >= 12 && !label; px = px * 5 / 6) {
        SDL_Surface* t = fonts_.render(art, px, 0, 1);
        if (!t) break;
        if (t->w <= room && t->h <= height - 2 * margin)
            label = t;
        else
            SDL_FreeSurface(t);
    }
    if (!label) label = fonts_.render(art, 12, room, 1);
    if (label) {
        SDL_SetSurfaceColorMod(label, ink, ink, ink);
        SDL_SetSurfaceBlendMode(label, SDL_BLENDMODE_BLEND);
        // A label larger than the box gets a negative offset, and the blit clips it evenly on both
        // sides.
        SDL_Rect dst{(width - label->w) / 2, (height - label->h) / 2, label->w, label->h};
        SDL_BlitSurface(label, nullptr, s, &dst);
        SDL_FreeSurface(label);
    }
    return remember(key, s);
}
#endif // QF_WINDOW

} // namespace qf
