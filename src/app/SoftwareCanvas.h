// Renders the scene with SDL's software renderer into memory: screenshots, tests and benchmarks, no display needed.
#pragma once

#include "app/ArtLibrary.h"
#include "app/SceneRenderer.h"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace qf {

class Engine;
class FontLibrary;

class SoftwareCanvas {
public:
    SoftwareCanvas(ArtLibrary& art, FontLibrary& fonts, int width = 1920, int height = 1080);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    bool valid() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    void render(const Engine& engine);
    // Writes a PNG whole or not at all, into an existing folder; false with error() set when it cannot.
    bool savePng(const std::filesystem::path& file);
    Rgb pixel(int x, int y) const;
    int width() const { return width_; }
    int height() const { return height_; }
    const SceneRenderer::Stats& stats() const { return scene_->lastStats(); }

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    std::string error_;
};

} // namespace qf
