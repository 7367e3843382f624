/*
 * Turns SVG files into SDL surfaces with librsvg and cairo; a build without the window front end
 * gets versions that only report an error. rasterize() takes the parsed file from document(), has
 * cairo draw it scaled into the surface's own pixels, then converts those from premultiplied to
 * straight alpha. document() keeps each result in handles_ under the file's path, failures
 * included, so a file that changes on disk is read again only after clear().
 */
#include "app/SvgRasterizer.h"

// SDL lives in the window front end only: a build without it (QF_WINDOW off) has none of this.
#if QF_WINDOW

#include <SDL.h>
#include <librsvg/rsvg.h>

#include <algorithm>

namespace qf {

SvgRasterizer::~SvgRasterizer() { clear(); }

void SvgRasterizer::clear() {
    for (auto& [path, d] : handles_)
        if (d.handle) g_object_unref(d.handle);
    handles_.clear();
}

SvgRasterizer::Document& SvgRasterizer::document(const std::filesystem::path& file) {
    std::string key = file.string();
    if (auto it = handles_.find(key); it != handles_.end()) return it->second;
    // The entry exists before parsing starts, so a failed file keeps its error here and is not
    // tried again. References into a std::map stay valid when other documents are added.
    Document& d = handles_[key];
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_file(key.c_str(), &err);
    if (!h) {
        d.error = err && err->message ? err->message : "not an SVG document";
        if (err) g_error_free(err);
        return d;
    }
    // Set before the size is asked for, because it decides how physical units convert: 1in becomes
    // 96 pixels.
    rsvg_handle_set_dpi(h, 96.0);
    gdouble w = 0, hgt = 0;
    gboolean hasW = FALSE, hasH = FALSE, hasBox = FALSE;
    RsvgLength lw{}, lh{};
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(h, &hasW, &lw, &hasH, &lh, &hasBox, &box);
    if (rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &hgt) && w > 0 && hgt > 0) {
        d.width = w;
        d.height = hgt;
    } else if (hasBox && box.width > 0 && box.height > 0) {
        d.width = box.width;
        d.height = box.height;
    } else {
        // No usable size at all: the art is what it draws.
        RsvgRectangle viewport{0, 0, 4096, 4096}, ink{}, logical{};
        if (rsvg_handle_get_geometry_for_layer(h, nullptr, &viewport, &ink, &logical, &err) && ink.width > 0 &&
            ink.height > 0) {
            d.x = ink.x;
            d.y = ink.y;
            d.width = ink.width;
            d.height = ink.height;
            d.fitBox = true;
        }
        if (err) g_error_free(err);
        err = nullptr;
    }
    if (d.width <= 0 || d.height <= 0) {
        d.error = "the document draws nothing";
        g_object_unref(h);
        return d;
    }
    // Stored only once width and height are above zero, so a non-null handle means rasterize() can
    // divide by them.
    d.handle = h;
    return d;
}

SDL_Surface* SvgRasterizer::rasterize(const std::filesystem::path& file, int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "no pixels to draw into";
        return nullptr;
    }
    Document& d = document(file);
    if (!d.handle) {
        error = d.error;
        return nullptr;
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        error = SDL_GetError();
        return nullptr;
    }
    // Cairo draws premultiplied ARGB32 (native-endian words, as SDL's ARGB8888) straight into the surface.
    SDL_LockSurface(out);
    cairo_surface_t* cs = cairo_image_surface_create_for_data(static_cast<unsigned char*>(out->pixels), CAIRO_FORMAT_ARGB32,
                                                              width, height, out->pitch);
    cairo_t* cr = cairo_create(cs);
    // Each axis scales on its own, so the aspect ratio may change: a 200x100 document in 100x100
    // pixels gets factors 0.5 and 1.
    cairo_scale(cr, width / d.width, height / d.height);
    RsvgRectangle viewport{0, 0, d.width, d.height};
    if (d.fitBox) {
        cairo_translate(cr, -d.x, -d.y);
        // The viewport runs from the origin to the box's far edge: ink at (10, 20) sized 100x50
        // needs 110x70. The translate above then brings the ink's corner to pixel 0,0.
        viewport = {0, 0, d.x + d.width, d.y + d.height};
    }
    GError* err = nullptr;
    bool ok = rsvg_handle_render_document(d.handle, cr, &viewport, &err);
    if (!ok) error = err && err->message ? err->message : "cannot render the document";
    if (err) g_error_free(err);
    cairo_destroy(cr);
    cairo_surface_flush(cs);
    cairo_surface_destroy(cs);
    if (ok) {
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
            for (int x = 0; x < width; ++x) {
                uint32_t p = row[x];
                uint32_t a = p >> 24;
                // Both conversions agree at these two alphas, and skipping 0 also avoids dividing
                // by it.
                if (a == 0 || a == 255) continue;
                // Divides the alpha back out, rounding to nearest: c = 64 at a = 128 gives (16320
                // + 64) / 128 = 128.
                auto un = [a](uint32_t c) { return std::min<uint32_t>(255u, (c * 255u + a / 2) / a); };
                row[x] = (a << 24) | (un((p >> 16) & 255u) << 16) | (un((p >> 8) & 255u) << 8) | un(p & 255u);
            }
        }
    }
    SDL_UnlockSurface(out);
    if (!ok) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

} // namespace qf

#else

namespace qf {
SvgRasterizer::~SvgRasterizer() = default;
void SvgRasterizer::clear() { handles_.clear(); }
SDL_Surface* SvgRasterizer::rasterize(const std::filesystem::path&, int, int, std::string& error) {
    error = "drawing needs the window front end";
    return nullptr;
}
} // namespace qf

#endif // QF_WINDOW
