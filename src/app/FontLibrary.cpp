/*
 * Locates the font files once at construction, opens a font the first time its size and face are
 * requested, and rasterises text with it. An empty regular_ path means text is unavailable, which
 * font() turns into null and the callers into null or 0. Opened fonts stay cached until the
 * destructor.
 */
#include "app/FontLibrary.h"

// SDL lives in the window front end only: a build without it (QF_WINDOW off) has none of this.
#if QF_WINDOW

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace qf {

FontLibrary::FontLibrary(Log log, std::filesystem::path dataDir)
    : log_(std::move(log)), regular_(findFont(false)), bold_(findFont(true)), display_(findDisplayFont(dataDir)) {
    if (bold_.empty()) bold_ = regular_;
    if (regular_.empty()) {
        log_("text: DejaVu Sans not found (install fonts-dejavu-core or set QUILLFERN_FONT); texts are not drawn");
        return;
    }
    if (TTF_Init() != 0) {
        log_(std::string("text: cannot start the font renderer (") + TTF_GetError() + "); texts are not drawn");
        // Clearing the path makes available() false, so font() never calls a library that failed
        // to start.
        regular_.clear();
        return;
    }
    ttfReady_ = true;
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit() shuts the library down; null entries are
    // remembered failures.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

std::filesystem::path FontLibrary::findFont(bool bold) {
    std::error_code ec;
    // The variable replaces the regular face only; if it is empty or names no regular file, the
    // search goes on below.
    if (const char* env = std::getenv("QUILLFERN_FONT"); env && *env && !bold)
        if (std::filesystem::is_regular_file(env, ec)) return env;
    const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF"}) {
        std::filesystem::path p = std::filesystem::path(dir) / name;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

std::filesystem::path FontLibrary::findDisplayFont(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::path p = dataDir / "fonts" / "Fredoka-SemiBold.ttf";
    return std::filesystem::is_regular_file(p, ec) ? p : std::filesystem::path();
}

_TTF_Font* FontLibrary::font(int pixelSize, int face) {
    if (!available()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    // Falling back before the key is built lets display and bold requests share one cached font.
    if (face == 2 && display_.empty()) face = 1;
    face = std::clamp(face, 0, 2);
    auto key = std::make_pair(pixelSize, face);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::filesystem::path& file = face == 2 ? display_ : face == 1 ? bold_ : regular_;
    TTF_Font* f = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!f && !warned_) {
        warned_ = true;
        log_(std::string("text: cannot open the font (") + TTF_GetError() + ")");
    }
    // A failed open is cached as null too, so it is not retried on each request. The library keeps
    // ownership of the font.
    fonts_[key] = f;
    return f;
}

int FontLibrary::lineSkip(int pixelSize, int face) {
    TTF_Font* f = font(pixelSize, face);
    return f ? TTF_FontLineSkip(f) : 0;
}

SDL_Surface* FontLibrary::render(const std::string& text, int pixelSize, int wrapWidth, int align, bool bold) {
    return renderFace(text, pixelSize, wrapWidth, align, bold ? 1 : 0);
}

SDL_Surface* FontLibrary::renderFace(const std::string& text, int pixelSize, int wrapWidth, int align, int face) {
    if (text.empty()) return nullptr;
    TTF_Font* f = font(pixelSize, face);
    if (!f) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    bool multiline = text.find('\n') != std::string::npos;
    // A line break needs the wrapping renderer even without a width; at width 0 it breaks only at
    // newlines.
    if (wrapWidth > 0 || multiline) {
        // Alignment is state on the cached font that callers share, so it is set again before each
        // wrapped render.
        TTF_SetFontWrappedAlign(f, align == 1 ? TTF_WRAPPED_ALIGN_CENTER : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_LEFT);
        return TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(std::max(wrapWidth, 0)));
    }
    return TTF_RenderUTF8_Blended(f, text.c_str(), white);
}

} // namespace qf

#endif // QF_WINDOW
