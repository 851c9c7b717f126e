#include "draw/Pictures.h"

#include "draw/Rope.h"

namespace quirzo::artwork {

namespace {

/// A short piece of rope running out of the knot, fading out before the picture's edge.
void paintRopeEnd(cairo_t* cr, double x, double from, double to, const RopeStyle& style) {
    SurfacePtr layer(
        cairo_surface_create_similar_image(cairo_get_target(cr), CAIRO_FORMAT_ARGB32,
                                           cairo_image_surface_get_width(cairo_get_target(cr)),
                                           cairo_image_surface_get_height(cairo_get_target(cr))));
    {
        ContextPtr lc(cairo_create(layer.get()));
        drawRope(lc.get(), x, from, x, to, style);
    }
    PatternPtr fade(cairo_pattern_create_linear(0, from, 0, to));
    cairo_pattern_add_color_stop_rgba(fade.get(), 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade.get(), 0.75, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade.get(), 1, 0, 0, 0, 0);
    cairo_set_source_surface(cr, layer.get(), 0, 0);
    cairo_mask(cr, fade.get());
}

} // namespace

void paintKnotPicture(cairo_t* cr, int w, int h, KnotLook look) {
    if (look == KnotLook::Flashing) {
        drawKnot(cr, w / 2.0 - 1, h / 2.0 - 1, w - 4, h - 4, redRope(10));
        return;
    }
    const RopeStyle rope = look == KnotLook::AnswerLit ? yellowRope(16) : hempRope(16);
    const double cx = w / 2.0 - 2, cy = h / 2.0 - 1;
    paintRopeEnd(cr, cx, cy, 0, rope);
    paintRopeEnd(cr, cx, cy, h, rope);
    drawKnot(cr, cx, cy, w * 0.7, h * 0.62, rope);
}

} // namespace quirzo::artwork
