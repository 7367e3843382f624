#include "app/SceneRenderer.h"

// SDL lives in the window front end only: a build without it (QF_WINDOW off) has none of this.
#if QF_WINDOW

#include "app/ArtLibrary.h"
#include "app/FontLibrary.h"
#include "app/Letterbox.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qf {

namespace {

SDL_Color toSdl(const Color& c) {
    auto b = [](float f) { return static_cast<Uint8>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// The object's local space mapped to output pixels: p = origin + ex * x + ey * y.
struct Frame {
    Vec2 origin, ex, ey;
};

} // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, ArtLibrary& art, FontLibrary& fonts)
    : renderer_(renderer), art_(art), fonts_(fonts) {}

SceneRenderer::~SceneRenderer() {
    for (auto* m : {&textures_, &transient_})
        for (auto& [k, c] : *m)
            if (c.texture) SDL_DestroyTexture(c.texture);
}

void SceneRenderer::setView(float scale, float offsetX, float offsetY) {
    // Textures are keyed by their pixel size, so a new scale simply asks for new ones; those of
    // the old scale go when they have been unused for a while.
    scale_ = scale;
    offsetX_ = offsetX;
    offsetY_ = offsetY;
}

void SceneRenderer::draw(const Engine& engine) {
    ++frame_;
    stats_ = {};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_FRect canvas{offsetX_, offsetY_, Canvas::width * scale_, Canvas::height * scale_};
    SDL_SetRenderDrawColor(renderer_, backgroundR, backgroundG, backgroundB, 255);
    SDL_RenderFillRectF(renderer_, &canvas);
    SDL_Rect clip{static_cast<int>(std::lround(canvas.x)), static_cast<int>(std::lround(canvas.y)),
                  static_cast<int>(std::lround(canvas.w)), static_cast<int>(std::lround(canvas.h))};
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (auto& root : engine.roots()) drawObject(*root);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (frame_ % 60 == 0) evictStale();
}

void SceneRenderer::drawObject(const GameObject& o) {
    if (!o.activeSelf() || o.destroyed()) return;
    for (auto& c : o.components()) {
        if (c->isDestroyed() || !c->enabled()) continue;
        if (auto* img = dynamic_cast<const Image*>(c.get()))
            drawImage(o, *img);
        else if (auto* txt = dynamic_cast<const Text*>(c.get()))
            drawText(o, *txt);
    }
    for (auto& ch : o.children()) drawObject(*ch);
}

namespace {

Frame frameOf(const GameObject& o, float scale, float ox, float oy) {
    const Transform& t = o.transform();
    auto out = [&](Vec2 local) {
        Vec2 c = Canvas::toCanvas(t.transformPoint(local));
        return Vec2{c.x * scale + ox, c.y * scale + oy};
    };
    Vec2 origin = out({0.0f, 0.0f});
    return {origin, out({1.0f, 0.0f}) - origin, out({0.0f, 1.0f}) - origin};
}

SDL_Vertex vertex(const Frame& f, float x, float y, float u, float v, SDL_Color c) {
    Vec2 p = f.origin + f.ex * x + f.ey * y;
    return SDL_Vertex{{p.x, p.y}, c, {u, v}};
}

// Output pixels per local unit along each axis.
Vec2 pixelScale(const Frame& f) { return {f.ex.length(), f.ey.length()}; }

// Unrotated and unmirrored: local x runs right and local y runs up the screen.
bool upright(const Frame& f) {
    return std::fabs(f.ex.y) < 1e-4f && std::fabs(f.ey.x) < 1e-4f && f.ex.x > 0.0f && f.ey.y < 0.0f;
}

} // namespace

const SceneRenderer::Cached* SceneRenderer::texture(const std::string& key, SDL_Surface* surface, bool transient) {
    auto& cache = transient ? transient_ : textures_;
    if (auto it = cache.find(key); it != cache.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    Cached c;
    if (surface) {
        c.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        c.width = surface->w;
        c.height = surface->h;
        if (c.texture) {
            SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
        }
    }
    c.lastUsed = frame_;
    auto& slot = cache[key] = c;
    return slot.texture ? &slot : nullptr;
}

void SceneRenderer::evictStale() {
    // Texts change often (clocks); art textures live longer, and their pixels stay cached in
    // the art library, so bringing one back costs an upload, not a rasterisation.
    for (auto [cache, frames] : {std::pair{&transient_, uint64_t(120)}, {&textures_, uint64_t(600)}}) {
        for (auto it = cache->begin(); it != cache->end();) {
            if (frame_ - it->second.lastUsed > frames) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = cache->erase(it);
            } else {
                ++it;
            }
        }
    }
}

void SceneRenderer::drawImage(const GameObject& o, const Image& image) {
    SDL_Color col = toSdl(image.color);
    if (col.a == 0) return;
    bool filled = image.fillMethod != FillMethod::None;
    float fill = image.fillAmount();
    if (filled && fill <= 0.0f) return;

    Frame f = frameOf(o, scale_, offsetX_, offsetY_);
    float hw = o.size.x * 0.5f, hh = o.size.y * 0.5f;
    Vec2 px = pixelScale(f);

    const Cached* tex = nullptr;
    if (image.sprite && !image.sprite->art.empty()) {
        const std::string& art = image.sprite->art;
        int wantW = static_cast<int>(std::ceil(o.size.x * px.x));
        int wantH = static_cast<int>(std::ceil(o.size.y * px.y));
        std::string key;
        if (SDL_Surface* s = art_.art(art, wantW, wantH, key)) {
            tex = texture(key, s, false);
        } else {
            // Placeholders are made at the object's own size so the name stays legible.
            SDL_Surface* p = art_.placeholder(art, static_cast<int>(std::lround(o.size.x)),
                                              static_cast<int>(std::lround(o.size.y)), key);
            tex = texture(key, p, false);
            ++stats_.placeholders;
        }
        if (tex && image.preserveAspect && tex->width > 0 && tex->height > 0 && hw > 0 && hh > 0) {
            float aspect = static_cast<float>(tex->width) / static_cast<float>(tex->height);
            if (hw / hh > aspect)
                hw = hh * aspect;
            else
                hh = hw / aspect;
        }
    }
    ++stats_.images;

    vertices_.clear();
    indices_.clear();
    bool isQuad = false;
    auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
        // Local y runs up, texture v runs down.
        vertices_.push_back(vertex(f, x0, y1, u0, v0, col));
        vertices_.push_back(vertex(f, x1, y1, u1, v0, col));
        vertices_.push_back(vertex(f, x1, y0, u1, v1, col));
        vertices_.push_back(vertex(f, x0, y0, u0, v1, col));
        indices_.insert(indices_.end(), {0, 1, 2, 0, 2, 3});
        isQuad = true;
    };

    if (!filled || fill >= 1.0f) {
        quad(-hw, -hh, hw, hh, 0, 0, 1, 1);
    } else if (image.fillMethod == FillMethod::Horizontal) {
        if (image.fillOrigin == FillOrigin::Right)
            quad(hw - 2 * hw * fill, -hh, hw, hh, 1 - fill, 0, 1, 1);
        else
            quad(-hw, -hh, -hw + 2 * hw * fill, hh, 0, 0, fill, 1);
    } else if (image.fillMethod == FillMethod::Vertical) {
        if (image.fillOrigin == FillOrigin::Top)
            quad(-hw, hh - 2 * hh * fill, hw, hh, 0, 0, 1, fill);
        else
            quad(-hw, -hh, hw, -hh + 2 * hh * fill, 0, 1 - fill, 1, 1);
    } else {
        // Radial: a fan from the centre over the rectangle's edge, in the unit square's angles.
        float start = 90.0f;
        switch (image.fillOrigin) {
        case FillOrigin::Bottom: start = -90.0f; break;
        case FillOrigin::Right: start = 0.0f; break;
        case FillOrigin::Top: start = 90.0f; break;
        case FillOrigin::Left: start = 180.0f; break;
        }
        float sweep = fill * 360.0f;
        float dir = image.fillClockwise ? -1.0f : 1.0f;
        std::vector<float> along{0.0f};
        for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
            float d = std::fmod((corner - start) * dir + 720.0f, 360.0f);
            if (d > 0.0f && d < sweep) along.push_back(d);
        }
        along.push_back(sweep);
        std::sort(along.begin(), along.end());
        auto edge = [&](float d) {
            float a = (start + dir * d) * std::numbers::pi_v<float> / 180.0f;
            float x = std::cos(a), y = std::sin(a);
            float m = std::max(std::fabs(x), std::fabs(y));
            x /= m;
            y /= m;
            vertices_.push_back(vertex(f, x * hw, y * hh, (x + 1) * 0.5f, (1 - y) * 0.5f, col));
        };
        vertices_.push_back(vertex(f, 0, 0, 0.5f, 0.5f, col));
        for (float d : along) edge(d);
        for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    }

    // Skip what lies wholly off the output.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (auto& v : vertices_) {
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    if (maxX < offsetX_ || maxY < offsetY_ || minX > offsetX_ + Canvas::width * scale_ || minY > offsetY_ + Canvas::height * scale_)
        return;
    // The software renderer blits rectangles far faster than it fills triangles.
    if (isQuad && upright(f)) {
        blit(tex, vertices_[0], vertices_[2], col);
        return;
    }
    if (tex) {
        // Vertex colours tint here; a mod left over from a blit must not tint twice.
        SDL_SetTextureColorMod(tex->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex->texture, 255);
    }
    SDL_RenderGeometry(renderer_, tex ? tex->texture : nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void SceneRenderer::blit(const Cached* tex, const SDL_Vertex& topLeft, const SDL_Vertex& bottomRight, SDL_Color col) {
    SDL_FRect dst{topLeft.position.x, topLeft.position.y, bottomRight.position.x - topLeft.position.x,
                  bottomRight.position.y - topLeft.position.y};
    if (!tex) {
        SDL_SetRenderDrawBlendMode(renderer_, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        SDL_RenderFillRectF(renderer_, &dst);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_Rect src{static_cast<int>(std::lround(topLeft.tex_coord.x * tex->width)),
                 static_cast<int>(std::lround(topLeft.tex_coord.y * tex->height)), 0, 0};
    src.w = static_cast<int>(std::lround(bottomRight.tex_coord.x * tex->width)) - src.x;
    src.h = static_cast<int>(std::lround(bottomRight.tex_coord.y * tex->height)) - src.y;
    if (src.w <= 0 || src.h <= 0) return;
    SDL_SetTextureColorMod(tex->texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex->texture, col.a);
    SDL_RenderCopyF(renderer_, tex->texture, &src, &dst);
}

void SceneRenderer::drawText(const GameObject& o, const Text& text) {
    if (text.text.empty()) return;
    SDL_Color col = toSdl(text.color);
    if (col.a == 0) return;
    Frame f = frameOf(o, scale_, offsetX_, offsetY_);
    Vec2 px = pixelScale(f);
    if (px.x <= 0.0f || px.y <= 0.0f) return;
    int fontPx = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * px.y));
    if (fontPx < 1) return;
    fontPx = std::min(fontPx, 512);
    int wrapPx = text.wrap ? std::max(1, static_cast<int>(std::lround(o.size.x * px.x))) : 0;
    int column = static_cast<int>(text.alignment) % 3;
    int row = static_cast<int>(text.alignment) / 3;

    int face = text.font == TextFont::Display ? 2 : 0;
    std::string key = std::to_string(fontPx) + ':' + std::to_string(wrapPx) + ':' + std::to_string(column) + ':' +
                      std::to_string(face) + ':' + text.text;
    const Cached* tex = nullptr;
    if (auto it = transient_.find(key); it != transient_.end()) {
        it->second.lastUsed = frame_;
        tex = it->second.texture ? &it->second : nullptr;
    } else {
        SDL_Surface* s = fonts_.renderFace(text.text, fontPx, wrapPx, column, face);
        tex = texture(key, s, true);
        if (s) SDL_FreeSurface(s);
    }
    if (!tex) return;
    ++stats_.texts;

    float tw = static_cast<float>(tex->width) / px.x, th = static_cast<float>(tex->height) / px.y;
    float hw = o.size.x * 0.5f, hh = o.size.y * 0.5f;
    float x0 = column == 0 ? -hw : column == 1 ? -tw * 0.5f : hw - tw;
    float y1 = row == 0 ? hh : row == 1 ? th * 0.5f : -hh + th;
    float x1 = x0 + tw, y0 = y1 - th;
    bool straight = upright(f);
    // One copy of the glyphs, moved by (dx, dy) local units, in colour c.
    auto copy = [&](float dx, float dy, SDL_Color c) {
        SDL_Vertex v[4] = {vertex(f, x0 + dx, y1 + dy, 0, 0, c), vertex(f, x1 + dx, y1 + dy, 1, 0, c),
                           vertex(f, x1 + dx, y0 + dy, 1, 1, c), vertex(f, x0 + dx, y0 + dy, 0, 1, c)};
        if (straight) {
            blit(tex, v[0], v[2], c);
            return;
        }
        int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_SetTextureColorMod(tex->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex->texture, 255);
        SDL_RenderGeometry(renderer_, tex->texture, v, 4, idx, 6);
    };
    auto faded = [&](const Color& c) {
        SDL_Color out = toSdl(c);
        out.a = static_cast<Uint8>(out.a * col.a / 255);
        return out;
    };
    if (text.shadowColor.a > 0.0f && (text.shadowOffset.x != 0.0f || text.shadowOffset.y != 0.0f))
        copy(text.shadowOffset.x, text.shadowOffset.y, faded(text.shadowColor));
    if (text.outlineColor.a > 0.0f && text.outlineWidth > 0.0f) {
        // Copies round a circle: enough of them that the ring has no gaps at its width in pixels.
        SDL_Color oc = faded(text.outlineColor);
        float r = text.outlineWidth;
        int steps = std::clamp(static_cast<int>(std::ceil(r * px.y * 2.0f)), 8, 16);
        for (int i = 0; i < steps; ++i) {
            float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(steps);
            copy(r * std::cos(a), r * std::sin(a), oc);
        }
    }
    copy(0.0f, 0.0f, col);
}

} // namespace qf

#endif // QF_WINDOW
