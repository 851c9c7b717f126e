#pragma once

#include <cairo.h>

#include <memory>

namespace quirzo::artwork {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
struct PatternDeleter {
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};

using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, PatternDeleter>;

/// An ARGB32 image (premultiplied alpha, as cairo keeps it) with a drawing context on it.
/// Every picture is painted into one of these and then written out.
class Canvas {
public:
    Canvas(int width, int height);

    cairo_t* cr() const { return cr_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
    SurfacePtr surface_;
    ContextPtr cr_;
};

/// Pixel of an ARGB32 surface, un-premultiplied, as 0..255 values.
struct Rgba {
    unsigned char r, g, b, a;
};
Rgba pixelAt(cairo_surface_t* surface, int x, int y);

/// Saves the context state and restores it when the scope ends.
class SavedState {
public:
    explicit SavedState(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~SavedState() { cairo_restore(cr_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* cr_;
};

} // namespace quirzo::artwork
