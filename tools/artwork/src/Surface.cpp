#include "Surface.h"

#include <cstdint>
#include <stdexcept>

namespace quirzo::artwork {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a drawing surface");
    cr_.reset(cairo_create(surface_.get()));
}

Rgba pixelAt(cairo_surface_t* surface, int x, int y) {
    cairo_surface_flush(surface);
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    const auto p = reinterpret_cast<const std::uint32_t*>(row)[x];
    const bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
    const unsigned a = opaque ? 255u : p >> 24;
    auto channel = [&](unsigned shift) {
        const unsigned v = (p >> shift) & 0xff;
        return static_cast<unsigned char>(a == 0 ? 0 : (v * 255 + a / 2) / a);
    };
    return {channel(16), channel(8), channel(0), static_cast<unsigned char>(a)};
}

} // namespace quirzo::artwork
