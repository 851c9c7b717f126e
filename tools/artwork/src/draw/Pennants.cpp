#include "draw/Pennants.h"

#include "Fonts.h"
#include "draw/BoardLayout.h"
#include "draw/Pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quirzo::artwork {

void drawPennant(cairo_t* cr, const Pennant& p) {
    const double poleW = std::max(2.0, p.h * 0.12);
    const double flagTop = p.top + poleW * 0.8;
    const Shape pole = [&](cairo_t* c) {
        cairo_rectangle(c, p.poleX - poleW / 2, p.top, poleW, p.poleBottom - p.top);
    };
    // The cloth: straight along the pole, a gentle wave along its two free edges.
    const Shape cloth = [&](cairo_t* c) {
        const double x0 = p.poleX + poleW / 2 - 0.5, tipX = x0 + p.w, midY = flagTop + p.h / 2;
        cairo_move_to(c, x0, flagTop);
        cairo_curve_to(c, x0 + p.w * 0.35, flagTop + p.h * 0.12, x0 + p.w * 0.6,
                       flagTop + p.h * 0.28, tipX, midY + p.h * 0.04);
        cairo_curve_to(c, x0 + p.w * 0.6, flagTop + p.h * 0.82, x0 + p.w * 0.35,
                       flagTop + p.h * 1.02, x0, flagTop + p.h);
        cairo_close_path(c);
    };
    softShadow(cr, cloth, p.h * 0.08, p.h * 0.12, p.h * 0.18, palette::ink.withAlpha(0.5));
    softShadow(cr, pole, p.h * 0.06, p.h * 0.06, p.h * 0.1, palette::ink.withAlpha(0.5));

    pole(cr);
    setLinear(cr, p.poleX - poleW / 2, 0, p.poleX + poleW / 2, 0,
              {{0, palette::hempDark}, {0.4, palette::hemp.lighter(0.3)}, {1, palette::hempDark}});
    cairo_fill(cr);
    const double knob = poleW * 0.85;
    cairo_arc(cr, p.poleX, p.top, knob, 0, 2 * std::numbers::pi);
    setRadial(cr, p.poleX - knob * 0.3, p.top - knob * 0.3, knob * 1.3,
              {{0, palette::cream}, {0.5, palette::gold}, {1, palette::goldDark}});
    cairo_fill(cr);

    cloth(cr);
    setLinear(cr, 0, flagTop, 0, flagTop + p.h,
              {{0, p.colour.lighter(0.3)}, {0.5, p.colour}, {1, p.colour.darker(0.35)}});
    cairo_fill_preserve(cr);
    setSource(cr, p.colour.darker(0.55));
    cairo_set_line_width(cr, std::max(1.0, p.h * 0.04));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);

    if (p.label.empty()) return;
    const double size = p.h * 0.55;
    const double cx = p.poleX + poleW / 2 + p.w * 0.36, cy = flagTop + p.h * 0.5;
    centredTextPath(cr, Font::ArialBlack, size, p.label, cx, cy);
    setSource(cr, p.colour.darker(0.65));
    cairo_set_line_width(cr, size * 0.16);
    cairo_stroke_preserve(cr);
    setSource(cr, palette::white);
    cairo_fill(cr);
}

void paintFlagMarker(cairo_t* cr, int w, int h, int colonna) {
    drawPennant(cr, {3.5, 3.0, h - 1.0, w - 7.0, h * 0.56, board::flagColour(colonna), ""});
}

} // namespace quirzo::artwork
