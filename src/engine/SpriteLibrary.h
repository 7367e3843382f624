// Hands out one shared sprite asset per art name, so every image using that art sees renames.
#pragma once

#include "engine/Assets.h"

#include <map>
#include <string>
#include <string_view>

namespace qf {

class SpriteLibrary {
public:
    SpritePtr get(std::string_view art);
    AudioClipPtr clip(std::string_view name);
    void clear() { sprites_.clear(); clips_.clear(); }

private:
    std::map<std::string, SpritePtr, std::less<>> sprites_;
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
};

} // namespace qf
