#pragma once

#include "Paint.h"

#include <vector>

namespace quirzo::artwork {

/// A vertical sky gradient over the whole picture; @p stops run from the top (0) to the
/// bottom (1).
void paintSky(cairo_t* cr, int w, int h, std::initializer_list<Stop> stops);

/// A low sun: a pale disc in a wide halo.
void paintSun(cairo_t* cr, double cx, double cy, double radius, const Colour& colour);

/// A crescent moon in a faint halo, its dark side towards the lower left.
void paintMoon(cairo_t* cr, double cx, double cy, double radius, const Colour& colour);

/// Small twinkling stars scattered over the band 0..maxY.
void paintStars(cairo_t* cr, int w, double maxY, int count, unsigned seed);

/// One mountain range, from the left edge to the right edge, filled down to the bottom.
struct Ridge {
    double baseY;     ///< the line the peaks rise from (valleys stay a little above it)
    double amplitude; ///< how far the peaks rise above it
    unsigned seed;
    Colour top;    ///< colour at the crests
    Colour bottom; ///< colour at the foot
    bool snow = false;
    Colour snowColour = palette::white;
    double roughness = 0.55; ///< how quickly the detail shrinks: higher is more jagged
};
void paintRidge(cairo_t* cr, int w, int h, const Ridge& ridge);

/// A horizontal band of haze, strongest on the line y and fading over @p spread either side.
void paintMist(cairo_t* cr, int w, double y, double spread, const Colour& colour);

/// The crest heights of a ridge, one per pixel column (exposed for the snow and for tests).
std::vector<double> ridgeLine(int w, const Ridge& ridge);

} // namespace quirzo::artwork
