// Parses SVG files once with librsvg and rasterises them at any pixel size.
#pragma once

#include <filesystem>
#include <map>
#include <string>

struct SDL_Surface;
struct _RsvgHandle;

namespace qf {

class SvgRasterizer {
public:
    SvgRasterizer() = default;
    ~SvgRasterizer();
    SvgRasterizer(const SvgRasterizer&) = delete;
    SvgRasterizer& operator=(const SvgRasterizer&) = delete;

    // The whole document stretched over width x height pixels, straight alpha ARGB8888.
    // A document that declares no size, or a zero one, is fitted by its viewBox, else by
    // what it draws. Null with error set when the file cannot be read or parsed; the
    // caller frees the surface.
    SDL_Surface* rasterize(const std::filesystem::path& file, int width, int height, std::string& error);

    // Forgets the parsed documents (the next rasterise reads the file again).
    void clear();
    int parsedDocuments() const { return static_cast<int>(handles_.size()); }

private:
    struct Document {
        _RsvgHandle* handle = nullptr; // null: the file could not be parsed
        std::string error;
        double x = 0, y = 0, width = 0, height = 0; // the art's box in document units
        bool fitBox = false;                          // the box is what it draws, not its size
    };
    Document& document(const std::filesystem::path& file);

    std::map<std::string, Document> handles_;
};

} // namespace qf
