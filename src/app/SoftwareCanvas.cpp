#include "app/SoftwareCanvas.h"

// SDL lives in the window front end only: a build without it (QF_WINDOW off) has none of this.
#if QF_WINDOW

#include "app/Letterbox.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <system_error>

namespace qf {

SoftwareCanvas::SoftwareCanvas(ArtLibrary& art, FontLibrary& fonts, int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("cannot make a software canvas: ") + SDL_GetError();
        return;
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_, art, fonts);
    float scale = std::min(static_cast<float>(width_) / Canvas::width, static_cast<float>(height_) / Canvas::height);
    scene_->setView(scale, (width_ - Canvas::width * scale) * 0.5f, (height_ - Canvas::height * scale) * 0.5f);
}

SoftwareCanvas::~SoftwareCanvas() {
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareCanvas::render(const Engine& engine) {
    if (!renderer_) return;
    scene_->draw(engine);
    SDL_RenderPresent(renderer_);
}

bool SoftwareCanvas::savePng(const std::filesystem::path& file) {
    if (!surface_) return false;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
        error_ = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

Rgb SoftwareCanvas::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch);
    uint32_t p = row[x];
    return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)};
}

} // namespace qf

#endif // QF_WINDOW
