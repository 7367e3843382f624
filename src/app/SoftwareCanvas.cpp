#include "app/SoftwareCanvas.h"

// SDL lives in the window front end only: a build without it (QF_WINDOW off) has none of this.
#if QF_WINDOW

#include "app/Letterbox.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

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
    auto failed = [&](const std::string& why) {
        error_ = "cannot write " + file.string() + ": " + why;
        return false;
    };
    std::error_code ec;
    std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(folder, ec)) return failed("the folder " + folder.string() + " does not exist");

    // Encoded in memory first: the picture is written whole, and a write that fails or falls
    // short is seen instead of leaving a truncated file reported as saved.
    size_t raw = static_cast<size_t>(surface_->pitch) * static_cast<size_t>(height_);
    std::vector<unsigned char> png(raw + raw / 50 + (size_t(1) << 20));
    SDL_RWops* mem = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    if (!mem) return failed(SDL_GetError());
    bool encoded = IMG_SavePNG_RW(surface_, mem, 0) == 0;
    Sint64 size = SDL_RWtell(mem);
    SDL_RWclose(mem);
    if (!encoded || size <= 0) return failed(std::string("cannot encode the picture: ") + IMG_GetError());

    // Under a temporary name, renamed when complete: the file is the whole picture or is not there.
    std::filesystem::path part = file;
    part += ".part";
    int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failed(std::strerror(errno));
    const unsigned char* at = png.data();
    size_t left = static_cast<size_t>(size);
    int err = 0;
    while (left > 0) {
        ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            err = n < 0 ? errno : ENOSPC; // no progress: the disk is full
            break;
        }
        at += n;
        left -= static_cast<size_t>(n);
    }
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (!err && std::rename(part.c_str(), file.c_str()) != 0) err = errno;
    if (err) {
        ::unlink(part.c_str());
        return failed(std::strerror(err));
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
