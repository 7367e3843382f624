// The body face (DejaVu Sans) and the display face (Fredoka) at every size, and text rasterised to surfaces.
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

    // dataDir/fonts holds the display face; without it, titles fall back to bold DejaVu.
    explicit FontLibrary(Log log, std::filesystem::path dataDir = QF_DATA_DIR);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // QUILLFERN_FONT when set, else DejaVu Sans from fonts-dejavu-core; empty when missing.
    static std::filesystem::path findFont(bool bold = false);
    // The rounded display face for titles, buttons and numbers.
    static std::filesystem::path findDisplayFont(const std::filesystem::path& dataDir);
    bool hasDisplayFont() const { return !display_.empty(); }

    bool available() const { return !regular_.empty(); }
    // face: 0 body, 1 bold body, 2 display.
    _TTF_Font* font(int pixelSize, int face = 0);
    // Height of one line of text at that size; 0 without a font.
    int lineSkip(int pixelSize, int face = 0);

    // White text with alpha; wrapWidth > 0 breaks lines at that width. align: 0 left,
    // 1 centre, 2 right, for the lines of wrapped text. Caller frees; null for empty text.
    SDL_Surface* render(const std::string& text, int pixelSize, int wrapWidth, int align, bool bold = false);
    SDL_Surface* renderFace(const std::string& text, int pixelSize, int wrapWidth, int align, int face);

private:
    Log log_;
    std::filesystem::path regular_;
    std::filesystem::path bold_;
    std::filesystem::path display_;
    bool ttfReady_ = false;
    bool warned_ = false;
    std::map<std::pair<int, int>, _TTF_Font*> fonts_;
};

} // namespace qf
