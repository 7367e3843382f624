// Draws the scene's active images and texts onto an SDL renderer in sibling order.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Vertex;
struct SDL_Color;

namespace qf {

class ArtLibrary;
class Engine;
class FontLibrary;
class GameObject;
class Image;
class Text;

class SceneRenderer {
public:
    // The canvas colour behind everything; the bars around it are black.
    static constexpr uint8_t backgroundR = 38, backgroundG = 42, backgroundB = 52;

    SceneRenderer(SDL_Renderer* renderer, ArtLibrary& art, FontLibrary& fonts);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Canvas pixels to output pixels: out = canvas * scale + offset (the letterbox).
    void setView(float scale, float offsetX, float offsetY);

    // Clears and draws one frame; the caller presents it.
    void draw(const Engine& engine);

    struct Stats {
        int images = 0;
        int texts = 0;
        int placeholders = 0;
    };
    const Stats& lastStats() const { return stats_; }

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };

    void drawObject(const GameObject& o);
    void drawImage(const GameObject& o, const Image& image);
    void drawText(const GameObject& o, const Text& text);
    const Cached* texture(const std::string& key, SDL_Surface* surface, bool transient);
    // An upright rectangle: a plain fill or a texture copy.
    void blit(const Cached* tex, const SDL_Vertex& topLeft, const SDL_Vertex& bottomRight, SDL_Color col);
    void evictStale();

    SDL_Renderer* renderer_;
    ArtLibrary& art_;
    FontLibrary& fonts_;
    float scale_ = 1.0f, offsetX_ = 0.0f, offsetY_ = 0.0f;
    uint64_t frame_ = 0;
    Stats stats_;
    // Art and placeholders stay; texts are dropped when unused for a while (clocks change every second).
    std::map<std::string, Cached> textures_;
    std::map<std::string, Cached> transient_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace qf
