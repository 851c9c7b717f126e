// The board's STOP and risk banners (its image list) and the main menu's picture buttons: words
// in display lettering on gold-rimmed plaques. The lit looks turn the plaque teal (banners) or
// brighter (buttons) and add a sparkle.
#include "Fonts.h"
#include "draw/Frames.h"
#include "draw/Pictures.h"

namespace quirzo::artwork {

namespace {

/// The plaque fills the picture but for a margin that holds its shadow.
Box plate(int w, int h, double margin) {
    return {margin, margin, w - 2 * margin - 2, h - 2 * margin - 2};
}

} // namespace

void paintBanner(cairo_t* cr, int w, int h, BannerWord word, bool lit) {
    const Box b = plate(w, h, 3);
    paintPlaque(cr, b, 16, lit ? palette::teal : palette::frameBlue, true);
    const double cx = b.x + b.w / 2, cy = b.y + b.h / 2 + 1;
    if (word == BannerWord::Stop) {
        drawLettering(cr,
                      {.pixels = fitPixels(cr, Font::EightTrack, "STOP", b.w - 60, 54),
                       .top = Colour::hex(0x9dff8a),
                       .bottom = palette::greenDark,
                       .outlineWidth = 3,
                       .shadowOffset = 3},
                      "STOP", cx, cy);
    } else {
        // The word between two stars, each star clear of it.
        const double size = fitPixels(cr, Font::EightTrack, "QUIRZO'", b.w - 78, 42);
        const double half = textWidth(cr, Font::EightTrack, size, "QUIRZO'") / 2;
        drawLettering(cr,
                      {.pixels = size,
                       .top = palette::yellow,
                       .bottom = palette::orangeDeep,
                       .outlineWidth = 3,
                       .shadowOffset = 3},
                      "QUIRZO'", cx, cy);
        drawStar(cr, cx - half - 19, cy - 2, 12, -0.25);
        drawStar(cr, cx + half + 19, cy - 2, 12, 0.25);
    }
    if (lit) {
        drawSparkle(cr, b.x + b.w - 34, b.y + 14, 14, palette::white);
        drawSparkle(cr, b.x + 40, b.y + b.h - 12, 7, palette::white.withAlpha(0.8));
    }
}

void paintMenuButton(cairo_t* cr, int w, int h, MenuButton button, bool lit) {
    // The lit picture is 4 pixels larger and laid 2 pixels up and left of the plain one, so
    // the same margin makes its plaque grow by 2 pixels on every side.
    const Box b = plate(w, h, 4);
    const bool start = button == MenuButton::Start;
    const Colour face = start ? (lit ? Colour::hex(0xff9a2a) : Colour::hex(0xe0531a))
                              : (lit ? palette::teal : palette::frameBlue);
    if (lit)
        glow(
            cr, [&](cairo_t* c) { roundedRect(c, b.x, b.y, b.w, b.h, 22); }, 6,
            palette::yellow.withAlpha(0.9));
    paintPlaque(cr, b, 22, face, true);
    const double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    if (start) {
        drawLettering(cr,
                      {.pixels = fitPixels(cr, Font::EightTrack, "GiOCA!", b.w - 40, 50),
                       .top = palette::cream,
                       .bottom = palette::yellow,
                       .outline = palette::ink,
                       .outlineWidth = 3.5,
                       .shadowOffset = 3},
                      "GiOCA!", cx, cy + 2);
    } else {
        drawLettering(cr,
                      {.pixels = fitPixels(cr, Font::EightTrack, "OPZioNi", b.w - 36, 44),
                       .top = palette::yellow,
                       .bottom = palette::orange,
                       .outlineWidth = 3.5,
                       .shadowOffset = 3},
                      "OPZioNi", cx, cy + 4);
        drawStar(cr, cx - 56, b.y + 22, 11, -0.2);
        drawStar(cr, cx, b.y + 18, 13);
        drawStar(cr, cx + 56, b.y + 22, 11, 0.2);
    }
    if (lit) drawSparkle(cr, b.x + b.w - 26, b.y + 16, 13, palette::white);
}

} // namespace quirzo::artwork
