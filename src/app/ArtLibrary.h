// Sprite art from data/sprites (PNG or SVG) and the placeholder drawn where art is missing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace qf {

class FontLibrary;
class SpriteLibrary;
class SvgRasterizer;

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

class ArtLibrary {
public:
    using Log = std::function<void(const std::string&)>;

    // Finds the file of an art name (bundles first); empty when there is none.
    using Resolver = std::function<std::filesystem::path(std::string_view art)>;

    ArtLibrary(std::filesystem::path spritesDir, FontLibrary& fonts, Log log);
    // Art comes through the resolver (the scene manager's bundles, then the game's sprites).
    void setResolver(Resolver r) { resolver_ = std::move(r); }
    ~ArtLibrary();
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    // The resolver's answer, or "<dir>/<art>.png", else ".svg"; empty when there is none
    // or the name leaves the folder.
    std::filesystem::path findArt(std::string_view art) const;

    // A sprite's pixels for drawing at about width x height (SVG is rasterised by librsvg at
    // that size (below 512 pixels rounded up a little, so a tween does not rasterise every frame); PNG keeps its
    // own). Null when the art is missing or unreadable; that is logged once per name, with the
    // file and the reason. key names the surface for texture caches. Surfaces stay cached by
    // art and size until the cache outgrows its budget, least recently used first.
    // The art library owns the surface.
    SDL_Surface* art(const std::string& art, int width, int height, std::string& key);
    // A rounded box in the name's colour with the name written in it.
    SDL_Surface* placeholder(const std::string& art, int width, int height, std::string& key);

    // The pixel size an art file declares (PNG header, SVG width/height or viewBox).
    static bool artFileSize(const std::filesystem::path& file, float& width, float& height);
    // Tells the sprite library the size of every art under dir, so native sizes work
    // without drawing anything (headless runs too).
    static int registerArtSizes(const std::filesystem::path& dir, SpriteLibrary& sprites);

    // Stable per name, so a tester learns to recognise a missing sprite by its colour.
    static Rgb placeholderColor(std::string_view name);

    const std::filesystem::path& dir() const { return dir_; }

    // The pixel size an SVG drawn at about width x height is rasterised at.
    static int rasterSize(int pixels);

    // SVG rasterisations so far (tests and benchmarks see what the cache saves).
    int rasterizations() const { return rasterizations_; }
    size_t cachedBytes() const { return bytes_; }
    void setCacheBudget(size_t bytes) { budget_ = bytes; }
    // Drops every cached surface and parsed document (benchmarks measure a cold start).
    void clearCache();

private:
    std::filesystem::path dir_;
    FontLibrary& fonts_;
    Log log_;
    Resolver resolver_;
    struct Entry {
        SDL_Surface* surface = nullptr; // null: known to be missing or broken
        uint64_t lastUsed = 0;
    };
    SDL_Surface* remember(const std::string& key, SDL_Surface* s);
    void trim();

    std::map<std::string, Entry> surfaces_;
    std::set<std::string> reported_;
    std::unique_ptr<SvgRasterizer> svg_;
    uint64_t uses_ = 0;
    size_t bytes_ = 0;
    size_t budget_ = size_t(256) << 20;
    int rasterizations_ = 0;
};

} // namespace qf
