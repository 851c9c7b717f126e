// The main menu (also behind the quit dialog, the credits and the notice) and the question
// screen.
#include "Fonts.h"
#include "draw/Frames.h"
#include "draw/Landscape.h"
#include "draw/Pictures.h"
#include "draw/Rope.h"
#include "draw/Sunburst.h"

#include <cmath>

namespace quirzo::artwork {

namespace {
constexpr double FrameThickness = 14;
} // namespace

void paintMenuBackground(cairo_t* cr, int w, int h) {
    paintSky(cr, w, h,
             {{0, Colour::hex(0x0a1540)},
              {0.4, Colour::hex(0x1d4a9e)},
              {0.68, Colour::hex(0x6a96dc)},
              {0.85, Colour::hex(0xb7cdf2)},
              {1, Colour::hex(0xdde8fb)}});
    paintStars(cr, w, 300, 90, 7);
    paintSunburst(cr, 512, 215, 560, 24, palette::gold.withAlpha(0.10));
    paintRidge(cr, w, h,
               {.baseY = 520,
                .amplitude = 180,
                .seed = 5,
                .top = Colour::hex(0x8ea8de),
                .bottom = Colour::hex(0x5b79c2),
                .snow = true});
    paintMist(cr, w, 575, 40, Colour::hex(0xd4e2ff, 0.55));
    paintRidge(cr, w, h,
               {.baseY = 610,
                .amplitude = 120,
                .seed = 9,
                .top = Colour::hex(0x4565b3),
                .bottom = Colour::hex(0x2a4490)});
    paintRidge(cr, w, h,
               {.baseY = 690,
                .amplitude = 70,
                .seed = 13,
                .top = Colour::hex(0x1f3275),
                .bottom = Colour::hex(0x0f1a48)});

    // The stage of the player count, the start button and the options button.
    paintPanel(cr, {326, 358, 372, 376}, 22, 0.62);

    drawLettering(cr,
                  {.pixels = 200,
                   .top = Colour::hex(0xffc34d),
                   .bottom = Colour::hex(0xf05a0a),
                   .outline = palette::navy,
                   .outlineWidth = 7,
                   .shadowOffset = 9},
                  "Quirzo'", 512, 205);
    drawStar(cr, 372, 62, 40, -0.2);
    drawStar(cr, 652, 62, 40, 0.2);
    paintScreenFrame(cr, w, h, FrameThickness);
}

namespace {

/// Four ropes along the edges, tied at the corners.
void paintRopeFrame(cairo_t* cr, int w, int h, double inset) {
    const double l = inset, t = inset, r = w - inset, b = h - inset;
    drawRope(cr, l, t, r, t, hempRope(12));
    drawRope(cr, l, b, r, b, hempRope(12));
    drawRope(cr, l, t, l, b, hempRope(12));
    drawRope(cr, r, t, r, b, hempRope(12));
    for (double x : {l, r})
        for (double y : {t, b})
            drawKnot(cr, x, y, 34, 30, hempRope(12));
}

/// The light tab at the top centre behind the player's name, which is written in black.
void paintNameTab(cairo_t* cr) {
    const Shape tab = [](cairo_t* c) { roundedRect(c, 396, -16, 232, 50, 14); };
    softShadow(cr, tab, 3, 5, 8, palette::ink.withAlpha(0.7));
    tab(cr);
    setLinear(cr, 0, 0, 0, 34, {{0, palette::cream}, {1, Colour::hex(0xf2c46a)}});
    cairo_fill(cr);
    roundedRect(cr, 398.5, -14, 227, 45.5, 12);
    setSource(cr, palette::goldDark);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

} // namespace

void paintQuestionBackground(cairo_t* cr, int w, int h) {
    paintSky(cr, w, h,
             {{0, Colour::hex(0x04061a)},
              {0.45, Colour::hex(0x131a48)},
              {0.75, Colour::hex(0x2c2862)},
              {1, Colour::hex(0x3b2a5c)}});
    paintStars(cr, w, 470, 170, 3);
    const Colour moonlight = Colour::hex(0xb9c4ff);
    paintMoon(cr, 905, 352, 26, Colour::hex(0xf4f1de));
    paintRidge(cr, w, h,
               {.baseY = 590,
                .amplitude = 160,
                .seed = 17,
                .top = Colour::hex(0x2c2f6c),
                .bottom = Colour::hex(0x1d2052),
                .snow = true,
                .snowColour = moonlight});
    paintMist(cr, w, 640, 35, Colour::hex(0x6a6fc0, 0.25));
    paintRidge(cr, w, h,
               {.baseY = 670,
                .amplitude = 90,
                .seed = 29,
                .top = Colour::hex(0x191a45),
                .bottom = Colour::hex(0x0e0f30)});
    paintRidge(cr, w, h,
               {.baseY = 735,
                .amplitude = 45,
                .seed = 31,
                .top = Colour::hex(0x0b0c26),
                .bottom = Colour::hex(0x05051a)});

    paintPanel(cr, {44, 22, 936, 76}, 14, 0.72);
    paintPanel(cr, {106, 124, 812, 192}, 20, 0.62);
    paintRopeFrame(cr, w, h, 13);
    paintNameTab(cr);
}

} // namespace quirzo::artwork
