#pragma once

#include "Paint.h"

namespace quirzo::artwork {

/// The blue frame with gold trim that borders a whole screen picture, @p thickness wide,
/// with a soft shadow cast inwards onto the picture.
void paintScreenFrame(cairo_t* cr, int w, int h, double thickness);

/// A rectangle, for panels and plaques.
struct Box {
    double x, y, w, h;
};

/// A raised rounded panel in translucent navy with a thin gold rim and a drop shadow: the
/// backing of text and controls laid over a landscape.
void paintPanel(cairo_t* cr, const Box& box, double radius, double opacity = 0.78);

/// An opaque plaque with a bevelled gold edge and a face of @p face (blue unless told),
/// for banners, buttons and picture slots. With @p gloss, a sheen lies over its upper half.
void paintPlaque(cairo_t* cr, const Box& box, double radius,
                 const Colour& face = palette::frameBlue, bool gloss = false);

/// A gold picture frame whose inside is exactly @p inner (a slot for a picture).
void paintPictureFrame(cairo_t* cr, const Box& inner, double border);

} // namespace quirzo::artwork
