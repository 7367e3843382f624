// Draws the scene's active images and texts onto an SDL renderer in sibling order.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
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
        int textsRasterised = 0; // texts rendered anew this frame (the rest came from the cache)
        long long textPixels = 0; // their size
    };
    const Stats& lastStats() const { return stats_; }

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    // A rendered text is found again by its layout and the part of its string that fits its box.
    struct TextKey {
        int fontPx, wrapPx, column, face, maxLines;
        std::string text;
    };
    struct TextKeyView {
        int fontPx, wrapPx, column, face, maxLines;
        std::string_view text;
    };
    struct TextKeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::tie(a.fontPx, a.wrapPx, a.column, a.face, a.maxLines, a.text) <
                   std::tie(b.fontPx, b.wrapPx, b.column, b.face, b.maxLines, b.text);
        }
    };

    void drawObject(const GameObject& o);
    void drawImage(const GameObject& o, const Image& image);
    void drawText(const GameObject& o, const Text& text);
    const Cached* texture(const std::string& key, SDL_Surface* surface);
    Cached makeTexture(SDL_Surface* surface);
    // Nine patches of the art over the object's rectangle; false when the art cannot be sliced.
    bool drawSliced(const GameObject& o, const Image& image);
    // An upright rectangle: a plain fill or a texture copy.
    void blit(const Cached* tex, const SDL_Vertex& topLeft, const SDL_Vertex& bottomRight, SDL_Color col);
    // Triangles drawn through SDL's geometry path, cut to pieces it can fill safely.
    void geometry(const Cached* tex, const SDL_Vertex* v, const int* indices, int count);
    void evictStale();

    SDL_Renderer* renderer_;
    const Engine* engine_ = nullptr; // the engine being drawn, during draw()
    ArtLibrary& art_;
    FontLibrary& fonts_;
    float scale_ = 1.0f, offsetX_ = 0.0f, offsetY_ = 0.0f;
    uint64_t frame_ = 0;
    Stats stats_;
    // Art and placeholders stay; texts are dropped when unused for a while (clocks change every second).
    std::map<std::string, Cached, std::less<>> textures_;
    std::map<TextKey, Cached, TextKeyLess> texts_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::string shownText_;
    std::vector<SDL_Vertex> pieces_;
    std::vector<int> pieceIndices_;
};

} // namespace qf
