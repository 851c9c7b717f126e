// The screens around a match: names and avatars, options, round summary and top ten. They share
// one evening scene (indigo sky over a glowing horizon, so the orange titles read at the top)
// and the blue frame of the main menu; each adds the panels its controls sit on.
#include "draw/Frames.h"
#include "draw/Landscape.h"
#include "draw/Pictures.h"
#include "draw/Sunburst.h"

namespace quirzo::artwork {

namespace {

constexpr double FrameThickness = 14;

void paintEveningScene(cairo_t* cr, int w, int h, unsigned seed, double titleY) {
    paintSky(cr, w, h,
             {{0, Colour::hex(0x171241)},
              {0.3, Colour::hex(0x40205e)},
              {0.56, Colour::hex(0xa83a34)},
              {0.74, Colour::hex(0xf0882a)},
              {0.88, Colour::hex(0xffcf8a)},
              {1, Colour::hex(0xffe2b0)}});
    paintStars(cr, w, 230, 60, seed);
    paintSunburst(cr, w / 2.0, titleY, 520, 28, palette::gold.withAlpha(0.08));
    paintSun(cr, w / 2.0, 640, 70, Colour::hex(0xffe9b8));
    paintRidge(cr, w, h,
               {.baseY = 600,
                .amplitude = 150,
                .seed = seed + 100,
                .top = Colour::hex(0xb0689c),
                .bottom = Colour::hex(0x7d4c8f),
                .snow = true,
                .snowColour = Colour::hex(0xffeede)});
    paintMist(cr, w, 650, 35, Colour::hex(0xffb07a, 0.45));
    paintRidge(cr, w, h,
               {.baseY = 690,
                .amplitude = 90,
                .seed = seed + 200,
                .top = Colour::hex(0x5a3a86),
                .bottom = Colour::hex(0x3a2766)});
    paintRidge(cr, w, h,
               {.baseY = 745,
                .amplitude = 40,
                .seed = seed + 300,
                .top = Colour::hex(0x2a1f52),
                .bottom = Colour::hex(0x1a1238)});
}

/// Faint stripes under the rows of a list, @p pitch apart.
void paintRowStripes(cairo_t* cr, const Box& first, int rows, double pitch) {
    for (int i = 0; i < rows; i += 2) {
        roundedRect(cr, first.x, first.y + i * pitch, first.w, first.h, 6);
        setSource(cr, palette::royalBlue.withAlpha(0.3));
        cairo_fill(cr);
    }
}

} // namespace

void paintNamesBackground(cairo_t* cr, int w, int h) {
    paintEveningScene(cr, w, h, 51, 85);
    paintPanel(cr, {770, 18, 240, 38}, 12, 0.8);    // match-mode caption
    paintPanel(cr, {196, 170, 630, 86}, 18, 0.7);   // name prompt and field
    paintPictureFrame(cr, {408, 288, 200, 300}, 9); // the large avatar
    paintScreenFrame(cr, w, h, FrameThickness);
}

void paintOptionsBackground(cairo_t* cr, int w, int h) {
    paintEveningScene(cr, w, h, 61, 95);
    paintPanel(cr, {126, 298, 660, 110}, 20, 0.7); // answer time
    paintPanel(cr, {126, 428, 660, 110}, 20, 0.7); // match end
    paintScreenFrame(cr, w, h, FrameThickness);
}

void paintSummaryBackground(cairo_t* cr, int w, int h) {
    paintEveningScene(cr, w, h, 71, 72);
    paintPanel(cr, {300, 124, 450, 58}, 16, 0.7); // status line
    paintScreenFrame(cr, w, h, FrameThickness);
    // The six avatar cards run from x 8 to 1015, over the frame's sides: their band lies
    // across the frame, so that every card stands inside it.
    paintPanel(cr, {2, 196, w - 4.0, 392}, 20, 0.6);
}

void paintTopTenBackground(cairo_t* cr, int w, int h) {
    paintEveningScene(cr, w, h, 81, 64);
    paintPanel(cr, {236, 138, 552, 394}, 20, 0.78);
    paintRowStripes(cr, {252, 190, 520, 32}, 10, 32);
    paintScreenFrame(cr, w, h, FrameThickness);
}

} // namespace quirzo::artwork
