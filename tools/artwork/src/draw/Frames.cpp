#include "draw/Frames.h"

#include <algorithm>

namespace quirzo::artwork {

void paintScreenFrame(cairo_t* cr, int w, int h, double t) {
    const Shape inside = [&](cairo_t* c) { roundedRect(c, t, t, w - 2 * t, h - 2 * t, t * 0.8); };
    const Shape ring = [&](cairo_t* c) {
        cairo_rectangle(c, -t, -t, w + 2 * t, h + 2 * t);
        inside(c);
    };
    // The frame casts its shadow onto the picture inside it.
    {
        SavedState saved(cr);
        inside(cr);
        cairo_clip(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        softShadow(
            cr,
            [&](cairo_t* c) {
                cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
                ring(c);
            },
            t * 0.2, t * 0.3, t * 0.9, palette::ink.withAlpha(0.7));
    }
    SavedState saved(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ring(cr);
    setLinear(cr, 0, 0, w, h,
              {{0, palette::royalBlue}, {0.5, palette::frameBlue}, {1, palette::navy}});
    cairo_fill(cr);
    // Gold trim on the inner edge and a fine light line on the outer one.
    inside(cr);
    setSource(cr, palette::gold);
    cairo_set_line_width(cr, t * 0.22);
    cairo_stroke(cr);
    roundedRect(cr, t * 0.35, t * 0.35, w - t * 0.7, h - t * 0.7, t * 0.6);
    setSource(cr, palette::white.withAlpha(0.25));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void paintPanel(cairo_t* cr, const Box& b, double radius, double opacity) {
    const Shape shape = [&](cairo_t* c) { roundedRect(c, b.x, b.y, b.w, b.h, radius); };
    softShadow(cr, shape, 4, 6, 10, palette::ink.withAlpha(0.55 * opacity));
    shape(cr);
    setLinear(cr, 0, b.y, 0, b.y + b.h,
              {{0, palette::frameBlue.withAlpha(opacity)}, {1, palette::navy.withAlpha(opacity)}});
    cairo_fill(cr);
    roundedRect(cr, b.x + 1.5, b.y + 1.5, b.w - 3, b.h - 3, radius - 1.5);
    setSource(cr, palette::gold.withAlpha(0.85));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void paintPlaque(cairo_t* cr, const Box& b, double radius, const Colour& face, bool gloss) {
    const Shape shape = [&](cairo_t* c) { roundedRect(c, b.x, b.y, b.w, b.h, radius); };
    softShadow(cr, shape, 3, 4, 8, palette::ink.withAlpha(0.6));
    shape(cr);
    setLinear(cr, 0, b.y, 0, b.y + b.h,
              {{0, palette::goldDark.lighter(0.4)}, {0.5, palette::gold}, {1, palette::goldDark}});
    cairo_fill(cr);
    const double rim = std::max(2.0, std::min(b.w, b.h) * 0.045);
    roundedRect(cr, b.x + rim, b.y + rim, b.w - 2 * rim, b.h - 2 * rim, radius - rim * 0.7);
    setLinear(cr, 0, b.y, 0, b.y + b.h,
              {{0, face.lighter(0.3)}, {0.5, face}, {1, face.darker(0.45)}});
    cairo_fill(cr);
    if (!gloss) return;
    roundedRect(cr, b.x + rim * 2, b.y + rim * 1.5, b.w - 4 * rim, b.h * 0.42, radius - rim);
    setLinear(cr, 0, b.y, 0, b.y + b.h * 0.45,
              {{0, palette::white.withAlpha(0.45)}, {1, palette::white.withAlpha(0.05)}});
    cairo_fill(cr);
}

void paintPictureFrame(cairo_t* cr, const Box& in, double border) {
    paintPlaque(cr, {in.x - border, in.y - border, in.w + 2 * border, in.h + 2 * border}, border);
    cairo_rectangle(cr, in.x - 1, in.y - 1, in.w + 2, in.h + 2);
    setSource(cr, palette::ink);
    cairo_fill(cr);
}

} // namespace quirzo::artwork
