// Hands out one shared sprite asset per art name, so every image using that art sees renames.
#pragma once

#include "engine/Assets.h"
#include "engine/Math.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qf {

class SpriteLibrary {
public:
    SpritePtr get(std::string_view art);
    AudioClipPtr clip(std::string_view name);
    // Pixel size of an art, as its loader found it; images take it as their native size.
    void setArtSize(std::string_view art, Vec2 size);
    std::optional<Vec2> artSize(std::string_view art) const;
    void clear() { sprites_.clear(); clips_.clear(); sizes_.clear(); }

private:
    std::map<std::string, SpritePtr, std::less<>> sprites_;
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
    std::map<std::string, Vec2, std::less<>> sizes_;
};

} // namespace qf
