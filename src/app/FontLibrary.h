// DejaVu Sans at every size the scenes ask for, and text rasterised to surfaces.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

struct _TTF_Font;
struct SDL_Surface;

namespace qf {

class FontLibrary {
public:
    using Log = std::function<void(const std::string&)>;

    explicit FontLibrary(Log log);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // QUILLFERN_FONT when set, else DejaVu Sans from fonts-dejavu-core; empty when missing.
    static std::filesystem::path findFont(bool bold = false);

    bool available() const { return !regular_.empty(); }
    _TTF_Font* font(int pixelSize, bool bold = false);

    // White text with alpha; wrapWidth > 0 breaks lines at that width. align: 0 left,
    // 1 centre, 2 right, for the lines of wrapped text. Caller frees; null for empty text.
    SDL_Surface* render(const std::string& text, int pixelSize, int wrapWidth, int align, bool bold = false);

private:
    Log log_;
    std::filesystem::path regular_;
    std::filesystem::path bold_;
    bool ttfReady_ = false;
    bool warned_ = false;
    std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
};

} // namespace qf
