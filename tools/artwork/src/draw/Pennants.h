#pragma once

#include "Paint.h"

#include <string>

namespace quirzo::artwork {

/// A flag on a pole: a wooden pole from (poleX, top) down to poleBottom with a gold knob, and a
/// triangular pennant flying to the right from its top, @p w long and @p h high, showing
/// @p label (may be empty) in white.
struct Pennant {
    double poleX, top, poleBottom;
    double w, h;
    Colour colour;
    std::string label;
};
void drawPennant(cairo_t* cr, const Pennant& pennant);

} // namespace quirzo::artwork
