#include "draw/Rope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quirzo::artwork {

RopeStyle hempRope(double width) {
    return {palette::hemp, palette::hempDark, width};
}
RopeStyle redRope(double width) {
    return {Colour::hex(0xe8322a), Colour::hex(0x7a0d12), width};
}
RopeStyle yellowRope(double width) {
    return {Colour::hex(0xffd93a), Colour::hex(0xa87a00), width};
}

void drawRope(cairo_t* cr, double x0, double y0, double x1, double y1, const RopeStyle& s) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    const double half = s.width / 2;
    softShadow(
        cr,
        [&](cairo_t* c) {
            const double nx = -(y1 - y0) / length * half, ny = (x1 - x0) / length * half;
            cairo_move_to(c, x0 + nx, y0 + ny);
            cairo_line_to(c, x1 + nx, y1 + ny);
            cairo_line_to(c, x1 - nx, y1 - ny);
            cairo_line_to(c, x0 - nx, y0 - ny);
            cairo_close_path(c);
        },
        s.width * 0.35, s.width * 0.45, s.width * 0.6, palette::ink.withAlpha(0.45));

    SavedState saved(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
    cairo_rectangle(cr, 0, -half, length, s.width);
    // Across the rope: dark edges and a light ridge off-centre, so it reads as round.
    setLinear(
        cr, 0, -half, 0, half,
        {{0, s.twist}, {0.3, s.body.lighter(0.35)}, {0.55, s.body}, {1, s.twist.darker(0.2)}});
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // The strands: slanted grooves, each with a thin highlight beside it.
    const double pitch = std::max(3.0, s.width * 0.75);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double t = -s.width; t < length + s.width; t += pitch) {
        cairo_move_to(cr, t, -half);
        cairo_line_to(cr, t + s.width * 0.7, half);
        setSource(cr, s.twist.withAlpha(0.7));
        cairo_set_line_width(cr, std::max(0.8, s.width * 0.14));
        cairo_stroke(cr);
        cairo_move_to(cr, t + pitch * 0.35, -half);
        cairo_line_to(cr, t + pitch * 0.35 + s.width * 0.7, half);
        setSource(cr, s.body.lighter(0.5).withAlpha(0.35));
        cairo_set_line_width(cr, std::max(0.6, s.width * 0.08));
        cairo_stroke(cr);
    }
}

namespace {

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    SavedState saved(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
}

} // namespace

void drawKnot(cairo_t* cr, double cx, double cy, double w, double h, const RopeStyle& s) {
    const double rx = w / 2, ry = h / 2;
    softShadow(
        cr, [&](cairo_t* c) { ellipsePath(c, cx, cy, rx * 0.96, ry * 0.96); }, w * 0.06, h * 0.09,
        w * 0.12, palette::ink.withAlpha(0.55));

    SavedState saved(cr);
    // The core, mostly hidden: it shows in the gaps between the coils.
    ellipsePath(cr, cx, cy, rx * 0.92, ry * 0.92);
    setSource(cr, s.twist.darker(0.35));
    cairo_fill(cr);

    // Three coils of rope wound round the core, left to right, each a fat rounded stroke that
    // bulges outwards; the later coil lies over the earlier one.
    const double band = w * 0.31;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = -1; i <= 1; ++i) {
        const double off = i * w * 0.25;
        const double bulge = 1.0 - 0.25 * std::abs(i);
        auto coil = [&](double dx, double dy) {
            cairo_move_to(cr, cx + off - rx * 0.16 + dx, cy - ry * 0.64 * bulge + dy);
            cairo_curve_to(cr, cx + off + rx * 0.08 + dx, cy - ry * 0.3 + dy,
                           cx + off + rx * 0.1 + dx, cy + ry * 0.3 + dy, cx + off + rx * 0.02 + dx,
                           cy + ry * 0.64 * bulge + dy);
        };
        coil(0, 0);
        setSource(cr, s.twist.darker(0.25));
        cairo_set_line_width(cr, band + std::max(1.0, w * 0.05));
        cairo_stroke(cr);
        coil(0, 0);
        setRadial(cr, cx + off - rx * 0.15, cy - ry * 0.35, std::max(rx, ry) * 1.2,
                  {{0, s.body.lighter(0.5)}, {0.5, s.body}, {1, s.twist}});
        cairo_set_line_width(cr, band);
        cairo_stroke(cr);
        // A highlight along the coil's left side.
        coil(-band * 0.2, 0);
        setSource(cr, s.body.lighter(0.65).withAlpha(0.5));
        cairo_set_line_width(cr, std::max(0.8, band * 0.14));
        cairo_stroke(cr);
    }
}

} // namespace quirzo::artwork
