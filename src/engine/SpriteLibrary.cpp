/*
 * Creates sprites and clips on first request and returns the same shared pointer for that name
 * until clear empties the maps. Art sizes live in a map of their own, so one can be set before its
 * sprite exists.
 */
#include "engine/SpriteLibrary.h"

namespace qf {

SpritePtr SpriteLibrary::get(std::string_view art) {
    auto it = sprites_.find(art);
    if (it != sprites_.end()) return it->second;
    auto s = std::make_shared<Sprite>(Sprite{std::string(art), std::string(art)});
    sprites_.emplace(std::string(art), s);
    return s;
}

AudioClipPtr SpriteLibrary::clip(std::string_view name) {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    auto c = std::make_shared<AudioClip>(AudioClip{std::string(name), 0.0f});
    clips_.emplace(std::string(name), c);
    return c;
}

void SpriteLibrary::setArtSize(std::string_view art, Vec2 size) { sizes_.insert_or_assign(std::string(art), size); }

std::optional<Vec2> SpriteLibrary::artSize(std::string_view art) const {
    auto it = sizes_.find(art);
    if (it == sizes_.end()) return std::nullopt;
    return it->second;
}

} // namespace qf
