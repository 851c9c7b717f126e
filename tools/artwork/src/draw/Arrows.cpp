// Arrows: the upward draw arrow under each rope (olive gold; orange when it marks the rope of the
// turn) and the left/right arrows of the menus (green; yellow while pressed).
#include "draw/Pictures.h"

#include "Paint.h"

namespace quirzo::artwork {

void paintDrawArrow(cairo_t* cr, int w, int h, bool lit) {
    const double cx = w / 2.0, top = 3, neck = h * 0.56, bottom = h - 4;
    const double headHalf = w / 2.0 - 5, shaftHalf = w * 0.17;
    const Shape arrow = [=](cairo_t* c) {
        cairo_move_to(c, cx, top);
        cairo_line_to(c, cx + headHalf, neck);
        cairo_line_to(c, cx + shaftHalf, neck);
        cairo_line_to(c, cx + shaftHalf, bottom);
        cairo_line_to(c, cx - shaftHalf, bottom);
        cairo_line_to(c, cx - shaftHalf, neck);
        cairo_line_to(c, cx - headHalf, neck);
        cairo_close_path(c);
    };
    if (lit)
        glow(cr, arrow, 6, palette::yellow.withAlpha(0.95));
    else
        softShadow(cr, arrow, 2, 2, 3, palette::ink.withAlpha(0.6));
    const Colour base = lit ? palette::orange : palette::olive;
    fillBevelled(cr, arrow, top, bottom, base, base.darker(0.65), 1.6);
}

void paintMenuArrow(cairo_t* cr, int w, int h, Pointing pointing, bool lit) {
    const double margin = 5;
    const double tipX = pointing == Pointing::Left ? margin : w - margin - 2;
    const double baseX = pointing == Pointing::Left ? w - margin - 2 : margin;
    const Shape arrow = [=](cairo_t* c) {
        cairo_move_to(c, tipX, h / 2.0);
        cairo_line_to(c, baseX, margin);
        cairo_line_to(c, baseX, h - margin - 2);
        cairo_close_path(c);
    };
    softShadow(cr, arrow, 2, 3, 3, palette::ink.withAlpha(0.6));
    const Colour base = lit ? palette::yellow : palette::green;
    fillBevelled(cr, arrow, margin, h - margin, base, base.darker(0.7), 2);
}

} // namespace quirzo::artwork
