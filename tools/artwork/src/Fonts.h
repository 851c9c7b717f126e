#pragma once

#include "Paint.h"

#include <string>

namespace quirzo::artwork {

/// The faces the pictures are lettered in: the game's decorative "Eight Track" face (StayPuft),
/// its "Arial Black" (Lato Black), and DejaVu for the plain labels of the contact sheet.
enum class Font { EightTrack, ArialBlack, Label };

/// Selects @p font at @p pixels size on @p cr. The font files are read once per run and kept.
void setFont(cairo_t* cr, Font font, double pixels);

/// Adds @p text to the current path, centred on (cx, cy) by its ink box.
void centredTextPath(cairo_t* cr, Font font, double pixels, const std::string& text, double cx,
                     double cy);

/// The ink width of @p text.
double textWidth(cairo_t* cr, Font font, double pixels, const std::string& text);

/// The largest size up to @p maxPixels at which @p text is at most @p maxWidth wide.
double fitPixels(cairo_t* cr, Font font, const std::string& text, double maxWidth,
                 double maxPixels);

/// Plain text with its left end at x and its baseline at y.
void drawLabel(cairo_t* cr, Font font, double pixels, const std::string& text, double x, double y,
               const Colour& colour);

/// Display lettering: a soft drop shadow, a dark outline and a vertical gradient fill with a
/// thin light rim, the look of every title and banner word.
struct Lettering {
    Font font = Font::EightTrack;
    double pixels = 48;
    Colour top = palette::yellow;
    Colour bottom = palette::orange;
    Colour outline = palette::ink;
    double outlineWidth = 4;
    double shadowOffset = 4;
};
void drawLettering(cairo_t* cr, const Lettering& style, const std::string& text, double cx,
                   double cy);

} // namespace quirzo::artwork
