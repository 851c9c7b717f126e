// The small windows laid over the main menu: the credits and the notice that the questions are
// finished. Each is a night sky framed like the menu, with the title of the game at the top
// and a calm, even panel under every line of text, so small lettering reads without a
// landscape behind it.
#include "Fonts.h"
#include "draw/Frames.h"
#include "draw/Landscape.h"
#include "draw/Pictures.h"
#include "draw/Sunburst.h"

namespace quirzo::artwork {

namespace {

constexpr double FrameThickness = 9;

/// The sky and the title with its centre at @p titleY, crowned by two stars or, where the
/// window has no room above it, flanked by them.
void paintSmallDialog(cairo_t* cr, int w, int h, double titlePixels, double titleY,
                      bool starsBeside) {
    paintSky(cr, w, h,
             {{0, Colour::hex(0x0a1540)},
              {0.35, Colour::hex(0x183c8a)},
              {0.6, Colour::hex(0x132f72)},
              {1, Colour::hex(0x0b1a4c)}});
    paintSunburst(cr, w / 2.0, titleY, titlePixels * 2.4, 20, palette::gold.withAlpha(0.08));
    paintStars(cr, w, titleY + titlePixels * 0.5, w / 12, 11);
    drawLettering(cr,
                  {.pixels = titlePixels,
                   .top = Colour::hex(0xffc34d),
                   .bottom = Colour::hex(0xf05a0a),
                   .outline = palette::navy,
                   .outlineWidth = titlePixels * 0.035,
                   .shadowOffset = titlePixels * 0.045},
                  "Quirzo'", w / 2.0, titleY);
    const double spread = titlePixels * (starsBeside ? 2.3 : 1.45);
    const double starY = starsBeside ? titleY : titleY - titlePixels * 0.68;
    const double radius = titlePixels * (starsBeside ? 0.3 : 0.2);
    drawStar(cr, w / 2.0 - spread, starY, radius, -0.2);
    drawStar(cr, w / 2.0 + spread, starY, radius, 0.2);
}

} // namespace

void paintCreditsBackground(cairo_t* cr, int w, int h) {
    paintSmallDialog(cr, w, h, 58, 46, true);
    paintPanel(cr, {16, 86, w - 32.0, 122}, 12, 0.85);  // the licences
    paintPanel(cr, {16, 212, w - 32.0, 108}, 12, 0.55); // who made the game
    paintScreenFrame(cr, w, h, FrameThickness);
}

void paintNoticeBackground(cairo_t* cr, int w, int h) {
    paintSmallDialog(cr, w, h, 84, 100, false);
    paintPanel(cr, {20, 174, w - 40.0, 70}, 14, 0.85); // the heading and the message
    paintScreenFrame(cr, w, h, FrameThickness);
}

} // namespace quirzo::artwork
