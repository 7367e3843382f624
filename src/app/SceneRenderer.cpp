#include "app/SceneRenderer.h"

// SDL lives in the window front end only: a build without it (QF_WINDOW off) has none of this.
#if QF_WINDOW

#include "app/ArtLibrary.h"
#include "app/FontLibrary.h"
#include "app/Letterbox.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SpriteLibrary.h"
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
    for (auto& [k, c] : textures_)
        if (c.texture) SDL_DestroyTexture(c.texture);
    for (auto& [k, c] : texts_)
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
    engine_ = &engine;
    for (auto& root : engine.roots()) drawObject(*root);
    engine_ = nullptr;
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

SceneRenderer::Cached SceneRenderer::makeTexture(SDL_Surface* surface) {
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
    return c;
}

const SceneRenderer::Cached* SceneRenderer::texture(const std::string& key, SDL_Surface* surface) {
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    auto& slot = textures_[key] = makeTexture(surface);
    return slot.texture ? &slot : nullptr;
}

void SceneRenderer::evictStale() {
    // Texts change often (clocks); art textures live longer, and their pixels stay cached in
    // the art library, so bringing one back costs an upload, not a rasterisation.
    auto drop = [this](auto& cache, uint64_t frames) {
        for (auto it = cache.begin(); it != cache.end();) {
            if (frame_ - it->second.lastUsed > frames) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    };
    drop(texts_, 120);
    drop(textures_, 600);
}

void SceneRenderer::drawImage(const GameObject& o, const Image& image) {
    SDL_Color col = toSdl(image.color);
    if (col.a == 0) return;
    bool filled = image.fillMethod != FillMethod::None;
    float fill = image.fillAmount();
    if (filled && fill <= 0.0f) return;

    if (image.sliced && drawSliced(o, image)) return;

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
            tex = texture(key, s);
        } else {
            // Placeholders are made at the object's own size so the name stays legible.
            SDL_Surface* p = art_.placeholder(art, static_cast<int>(std::lround(o.size.x)),
                                              static_cast<int>(std::lround(o.size.y)), key);
            tex = texture(key, p);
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
    geometry(tex, vertices_.data(), indices_.data(), static_cast<int>(indices_.size()));
}

namespace {

// A corner of a triangle cut by grid lines. Cut points are computed from the whole original edge,
// with the endpoints in a fixed order, and on the grid line itself, so two triangles (or two cells)
// that share an edge get the very same points there and SDL leaves no crack between them.
struct CutPoint {
    float x, y;
    unsigned edges; // bit e: lies on the triangle's edge e (from corner e to corner e + 1)
};

int cutPolygon(const CutPoint* in, int n, CutPoint* out, const SDL_FPoint* corner, bool alongX, float at, bool keepBelow) {
    auto coord = [alongX](float x, float y) { return alongX ? x : y; };
    auto inside = [&](const CutPoint& p) {
        float c = coord(p.x, p.y);
        return keepBelow ? c <= at : c >= at;
    };
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const CutPoint& a = in[i];
        const CutPoint& b = in[(i + 1) % n];
        bool ia = inside(a), ib = inside(b);
        if (ia) out[m++] = a;
        if (ia == ib) continue;
        unsigned shared = a.edges & b.edges;
        CutPoint c{0, 0, 0};
        if (shared) {
            int e = shared & 1u ? 0 : shared & 2u ? 1 : 2;
            SDL_FPoint p = corner[e], q = corner[(e + 1) % 3];
            if (q.x < p.x || (q.x == p.x && q.y < p.y)) std::swap(p, q);
            float t = (at - coord(p.x, p.y)) / (coord(q.x, q.y) - coord(p.x, p.y));
            float other = alongX ? p.y + (q.y - p.y) * t : p.x + (q.x - p.x) * t;
            c = alongX ? CutPoint{at, other, 1u << e} : CutPoint{other, at, 1u << e};
        } else {
            // Along an earlier grid line: the cut is a grid corner.
            c = alongX ? CutPoint{at, a.y, 0} : CutPoint{a.x, at, 0};
        }
        out[m++] = c;
    }
    return m;
}

} // namespace

void SceneRenderer::geometry(const Cached* tex, const SDL_Vertex* v, const int* idx, int count) {
    // SDL's software triangle filler overflows on large triangles and crashes, so triangles are
    // cut along a screen grid: every piece fits in one cell, and cells off the canvas are skipped.
    constexpr float cell = 256.0f;
    const float left = offsetX_, top = offsetY_;
    const float right = offsetX_ + Canvas::width * scale_, bottom = offsetY_ + Canvas::height * scale_;
    pieces_.clear();
    pieceIndices_.clear();
    for (int t = 0; t + 2 < count; t += 3) {
        const SDL_Vertex* tri[3] = {&v[idx[t]], &v[idx[t + 1]], &v[idx[t + 2]]};
        SDL_FPoint corner[3] = {tri[0]->position, tri[1]->position, tri[2]->position};
        float x0 = std::min({corner[0].x, corner[1].x, corner[2].x}), x1 = std::max({corner[0].x, corner[1].x, corner[2].x});
        float y0 = std::min({corner[0].y, corner[1].y, corner[2].y}), y1 = std::max({corner[0].y, corner[1].y, corner[2].y});
        if (!(x1 >= left && x0 <= right && y1 >= top && y0 <= bottom)) continue; // also drops NaN
        // Texture coordinates and colour are affine over the triangle: read them back by position.
        float ax = corner[1].x - corner[0].x, ay = corner[1].y - corner[0].y;
        float bx = corner[2].x - corner[0].x, by = corner[2].y - corner[0].y;
        float det = ax * by - ay * bx;
        if (!(std::fabs(det) > 1e-6f)) continue;
        auto vertexAt = [&](float x, float y) {
            float dx = x - corner[0].x, dy = y - corner[0].y;
            float w1 = (dx * by - dy * bx) / det, w2 = (ax * dy - ay * dx) / det, w0 = 1.0f - w1 - w2;
            auto mix = [&](Uint8 c0, Uint8 c1, Uint8 c2) {
                return static_cast<Uint8>(std::clamp(std::lround(w0 * c0 + w1 * c1 + w2 * c2), 0L, 255L));
            };
            const SDL_Color &c0 = tri[0]->color, &c1 = tri[1]->color, &c2 = tri[2]->color;
            return SDL_Vertex{{x, y},
                              {mix(c0.r, c1.r, c2.r), mix(c0.g, c1.g, c2.g), mix(c0.b, c1.b, c2.b), mix(c0.a, c1.a, c2.a)},
                              // Rounding must not step outside the texture: SDL then draws no texture at all.
                              {std::clamp(w0 * tri[0]->tex_coord.x + w1 * tri[1]->tex_coord.x + w2 * tri[2]->tex_coord.x, 0.0f, 1.0f),
                               std::clamp(w0 * tri[0]->tex_coord.y + w1 * tri[1]->tex_coord.y + w2 * tri[2]->tex_coord.y, 0.0f, 1.0f)}};
        };
        x0 = std::max(x0, left), x1 = std::min(x1, right), y0 = std::max(y0, top), y1 = std::min(y1, bottom);
        int cx0 = static_cast<int>(std::floor((x0 - left) / cell)), cx1 = static_cast<int>(std::floor((x1 - left) / cell));
        int cy0 = static_cast<int>(std::floor((y0 - top) / cell)), cy1 = static_cast<int>(std::floor((y1 - top) / cell));
        for (int cy = cy0; cy <= cy1; ++cy)
            for (int cx = cx0; cx <= cx1; ++cx) {
                CutPoint a[10], b[10];
                for (int i = 0; i < 3; ++i) a[i] = {corner[i].x, corner[i].y, (1u << i) | (1u << ((i + 2) % 3))};
                float l = left + static_cast<float>(cx) * cell, r = std::min(l + cell, right);
                float u = top + static_cast<float>(cy) * cell, d = std::min(u + cell, bottom);
                int n = cutPolygon(a, 3, b, corner, true, l, false);
                n = cutPolygon(b, n, a, corner, true, r, true);
                n = cutPolygon(a, n, b, corner, false, u, false);
                n = cutPolygon(b, n, a, corner, false, d, true);
                if (n < 3) continue;
                int base = static_cast<int>(pieces_.size());
                for (int i = 0; i < n; ++i) pieces_.push_back(vertexAt(a[i].x, a[i].y));
                if (n == 3) {
                    pieceIndices_.insert(pieceIndices_.end(), {base, base + 1, base + 2});
                    continue;
                }
                // A fan from the centre: two triangles that make an upright rectangle would be taken
                // for a plain texture copy by SDL, which then ignores a rotated texture mapping.
                float mx = 0, my = 0;
                for (int i = 0; i < n; ++i) mx += a[i].x, my += a[i].y;
                pieces_.push_back(vertexAt(mx / static_cast<float>(n), my / static_cast<float>(n)));
                for (int i = 0; i < n; ++i) pieceIndices_.insert(pieceIndices_.end(), {base + n, base + i, base + (i + 1) % n});
            }
    }
    if (pieceIndices_.empty()) return;
    SDL_RenderGeometry(renderer_, tex ? tex->texture : nullptr, pieces_.data(), static_cast<int>(pieces_.size()),
                       pieceIndices_.data(), static_cast<int>(pieceIndices_.size()));
}

bool SceneRenderer::drawSliced(const GameObject& o, const Image& image) {
    if (!image.sprite || image.sprite->art.empty() || !engine_ || image.sliceBorder <= 0.0f || image.sliceScale <= 0.0f)
        return false;
    const std::string& art = image.sprite->art;
    auto artSize = engine_->sprites().artSize(art);
    if (!artSize || artSize->x <= 2 * image.sliceBorder || artSize->y <= 2 * image.sliceBorder) return false;
    Frame f = frameOf(o, scale_, offsetX_, offsetY_);
    Vec2 px = pixelScale(f);
    float hw = o.size.x * 0.5f, hh = o.size.y * 0.5f;
    if (hw <= 0.0f || hh <= 0.0f) return true;
    // The art is rasterised where its border has the pixels it covers on screen.
    int wantW = static_cast<int>(std::ceil(artSize->x * image.sliceScale * px.x));
    int wantH = static_cast<int>(std::ceil(artSize->y * image.sliceScale * px.y));
    std::string key;
    SDL_Surface* s = art_.art(art, wantW, wantH, key);
    if (!s) return false; // the placeholder, drawn simple
    const Cached* tex = texture(key, s);
    if (!tex) return false;
    ++stats_.images;
    SDL_Color col = toSdl(image.color);

    // A horizontal or vertical fill draws the whole slicing over the filled part, so a bar keeps
    // its rounded ends as it fills.
    float cx = 0.0f, cy = 0.0f;
    if (image.fillMethod == FillMethod::Horizontal || image.fillMethod == FillMethod::Vertical) {
        float fill = image.fillAmount();
        if (fill <= 0.0f) return true;
        if (image.fillMethod == FillMethod::Horizontal) {
            cx = (image.fillOrigin == FillOrigin::Right ? 1.0f : -1.0f) * hw * (1.0f - fill);
            hw *= fill;
        } else {
            cy = (image.fillOrigin == FillOrigin::Top ? 1.0f : -1.0f) * hh * (1.0f - fill);
            hh *= fill;
        }
    }
    // The border on screen, shrunk evenly where the rectangle is smaller than both borders.
    float b = image.sliceBorder * image.sliceScale;
    float bx = std::min(b, hw), by = std::min(b, hh);
    float ub = image.sliceBorder / artSize->x, vb = image.sliceBorder / artSize->y;
    const float xs[4] = {cx - hw, cx - hw + bx, cx + hw - bx, cx + hw};
    const float ys[4] = {cy + hh, cy + hh - by, cy - hh + by, cy - hh}; // top to bottom
    // Cell i spans [u0[i], u1[i]] of the art. Stretched cells start at the centre of the first
    // texel wholly past the border, so the edge texel (a blend of border and middle) is not
    // smeared across them.
    float mu = (std::ceil(ub * static_cast<float>(tex->width)) + 0.5f) / static_cast<float>(tex->width);
    float mv = (std::ceil(vb * static_cast<float>(tex->height)) + 0.5f) / static_cast<float>(tex->height);
    mu = std::min(mu, 0.5f);
    mv = std::min(mv, 0.5f);
    const float u0[3] = {0.0f, mu, 1.0f - ub}, u1[3] = {ub, 1.0f - mu, 1.0f};
    const float v0[3] = {0.0f, mv, 1.0f - vb}, v1[3] = {vb, 1.0f - mv, 1.0f};
    bool straight = upright(f);
    vertices_.clear();
    indices_.clear();
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] >= ys[j]) continue;
            if (straight) {
                // Whole output pixels, so neighbouring parts neither leave a gap nor overlap; the
                // copy's source rectangle is whole texels, so the plain border fractions serve.
                SDL_Vertex tl = vertex(f, xs[i], ys[j], i == 0 ? 0.0f : i == 1 ? ub : 1.0f - ub,
                                       j == 0 ? 0.0f : j == 1 ? vb : 1.0f - vb, col);
                SDL_Vertex br = vertex(f, xs[i + 1], ys[j + 1], i == 0 ? ub : i == 1 ? 1.0f - ub : 1.0f,
                                       j == 0 ? vb : j == 1 ? 1.0f - vb : 1.0f, col);
                for (SDL_Vertex* v : {&tl, &br}) {
                    v->position.x = std::round(v->position.x);
                    v->position.y = std::round(v->position.y);
                }
                if (br.position.x > tl.position.x && br.position.y > tl.position.y) blit(tex, tl, br, col);
                continue;
            }
            SDL_Vertex tl = vertex(f, xs[i], ys[j], u0[i], v0[j], col);
            SDL_Vertex br = vertex(f, xs[i + 1], ys[j + 1], u1[i], v1[j], col);
            int base = static_cast<int>(vertices_.size());
            vertices_.push_back(tl);
            vertices_.push_back(vertex(f, xs[i + 1], ys[j], u1[i], v0[j], col));
            vertices_.push_back(br);
            vertices_.push_back(vertex(f, xs[i], ys[j + 1], u0[i], v1[j], col));
            indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    if (!straight && !vertices_.empty()) {
        SDL_SetTextureColorMod(tex->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex->texture, 255);
        geometry(tex, vertices_.data(), indices_.data(), static_cast<int>(indices_.size()));
    }
    return true;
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
    // Only what can show is rendered: the lines that fit the box (at least one), and no more
    // characters than those lines could hold. No glyph is narrower than a fifth of the size.
    int lineSkip = std::max(1, fonts_.lineSkip(fontPx, face));
    float boxH = std::max(0.0f, o.size.y * px.y);
    int maxLines = static_cast<int>(std::clamp(std::ceil(boxH / static_cast<float>(lineSkip)), 1.0f, 100000.0f));
    // Unwrapped, the line may run past its box, but never past twice the output's width.
    float lineW = wrapPx > 0 ? static_cast<float>(wrapPx) : 2.0f * Canvas::width * scale_;
    size_t perLine = static_cast<size_t>(lineW / (0.2f * static_cast<float>(fontPx))) + 2;
    size_t budget = perLine * static_cast<size_t>(maxLines);
    // Unwrapped, each line is cut on its own. The scratch string keeps its room from frame to frame.
    std::string& shown = shownText_;
    shown.clear();
    size_t total = 0, inLine = 0;
    int lines = 1;
    bool skipping = false;
    for (char c : text.text) {
        auto ch = static_cast<unsigned char>(c);
        if (ch == '\n') {
            if (lines == maxLines) break;
            ++lines;
            inLine = 0;
            skipping = false;
        } else if ((ch & 0xC0) != 0x80) { // a character starts here
            if (wrapPx > 0 ? total >= budget : inLine >= perLine) {
                if (wrapPx > 0) break;
                skipping = true;
                continue;
            }
            skipping = false;
            ++inLine;
        } else if (skipping) {
            continue;
        }
        ++total;
        shown += c;
    }
    const Cached* tex = nullptr;
    TextKeyView key{fontPx, wrapPx, column, face, maxLines, std::string_view(shown)};
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        tex = it->second.texture ? &it->second : nullptr;
    } else {
        SDL_Surface* s = fonts_.renderFace(shown, fontPx, wrapPx, column, face);
        Cached made;
        if (s) {
            // Wrapped lines past the box are cut off (the first ones stay).
            int h = std::min(s->h, maxLines * lineSkip);
            SDL_Surface* top = SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, s->w, h, 32, s->pitch, s->format->format);
            made = makeTexture(top ? top : s);
            if (top) SDL_FreeSurface(top);
            SDL_FreeSurface(s);
            ++stats_.textsRasterised;
            stats_.textPixels += static_cast<long long>(made.width) * made.height;
        }
        made.lastUsed = frame_;
        auto& slot = texts_[TextKey{fontPx, wrapPx, column, face, maxLines, shown}] = made;
        tex = slot.texture ? &slot : nullptr;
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
        geometry(tex, v, idx, 6);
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
