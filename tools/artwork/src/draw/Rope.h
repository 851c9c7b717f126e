#pragma once

#include "Paint.h"

namespace quirzo::artwork {

/// The colours of a rope: its body and the darker twist of its strands.
struct RopeStyle {
    Colour body;
    Colour twist;
    double width;
};

RopeStyle hempRope(double width);
/// The red of the flashing knot.
RopeStyle redRope(double width);
/// The yellow of the highlighted answer knot.
RopeStyle yellowRope(double width);

/// A straight piece of twisted rope from (x0, y0) to (x1, y1), with a soft shadow to its
/// lower right.
void drawRope(cairo_t* cr, double x0, double y0, double x1, double y1, const RopeStyle& style);

/// An overhand knot centred on (cx, cy) whose body fills a w x h box: a rounded bulge with
/// three wraps of rope across it, lit from the upper left.
void drawKnot(cairo_t* cr, double cx, double cy, double w, double h, const RopeStyle& style);

} // namespace quirzo::artwork
