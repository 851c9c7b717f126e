#include "draw/Sunburst.h"

#include <numbers>

namespace quirzo::artwork {

void paintSunburst(cairo_t* cr, double cx, double cy, double radius, int rays,
                   const Colour& colour) {
    const double step = 2 * std::numbers::pi / rays;
    for (int i = 0; i < rays; ++i) {
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, radius, i * step, i * step + step * 0.5);
        cairo_close_path(cr);
    }
    setRadial(cr, cx, cy, radius,
              {{0, colour}, {0.6, colour.withAlpha(colour.a * 0.5)}, {1, colour.withAlpha(0)}});
    cairo_fill(cr);
}

} // namespace quirzo::artwork
