// Shared art and sound assets: many images and fields may point at one asset.
#pragma once

#include <memory>
#include <string>

namespace qf {

// A sprite's name can change at run time (icons are renamed to item keys) while
// its art, the file it was loaded from, stays the same.
struct Sprite {
    std::string name;
    std::string art;
};
using SpritePtr = std::shared_ptr<Sprite>;

struct AudioClip {
    std::string name;
    float length = 0.0f;
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace qf
