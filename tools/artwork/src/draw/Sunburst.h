#pragma once

#include "Paint.h"

namespace quirzo::artwork {

/// Rays of light fanning out from (cx, cy) to @p radius, @p rays of them, fading outwards: the
/// 1970s show-stage glow behind titles.
void paintSunburst(cairo_t* cr, double cx, double cy, double radius, int rays,
                   const Colour& colour);

} // namespace quirzo::artwork
