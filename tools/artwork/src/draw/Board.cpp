// The board: a mountain range under an orange evening sky, the horizontal rope across the foot
// and the five knotted climbing ropes, each with its pennant on the top knot. Scoreboard, round
// caption and the active player's name get blue plaques so their text reads on the sky.
#include "draw/BoardLayout.h"
#include "draw/Frames.h"
#include "draw/Landscape.h"
#include "draw/Pennants.h"
#include "draw/Pictures.h"
#include "draw/Rope.h"

#include <numbers>
#include <string>

namespace quirzo::artwork {

namespace {

void paintScenery(cairo_t* cr, int w, int h) {
    paintSky(cr, w, h,
             {{0, Colour::hex(0xa8300f)},
              {0.3, Colour::hex(0xe8591a)},
              {0.55, Colour::hex(0xff9a3c)},
              {0.75, Colour::hex(0xffd08a)},
              {1, Colour::hex(0xffe3b0)}});
    paintSun(cr, 614, 395, 58, Colour::hex(0xfff0c0));
    paintRidge(cr, w, h,
               {.baseY = 470,
                .amplitude = 170,
                .seed = 11,
                .top = Colour::hex(0xc987b8),
                .bottom = Colour::hex(0x9a5fa6),
                .snow = true,
                .snowColour = Colour::hex(0xfff4e6)});
    paintMist(cr, w, 535, 45, Colour::hex(0xffc48a, 0.55));
    paintRidge(cr, w, h,
               {.baseY = 565,
                .amplitude = 115,
                .seed = 23,
                .top = Colour::hex(0x84519f),
                .bottom = Colour::hex(0x4b3380)});
    paintMist(cr, w, 610, 30, Colour::hex(0xff9f6a, 0.3));
    paintRidge(cr, w, h,
               {.baseY = 640,
                .amplitude = 55,
                .seed = 37,
                .top = Colour::hex(0x3d2e70),
                .bottom = Colour::hex(0x2a2052)});
}

/// The ledge at the foot of the ropes, where the draw arrows appear: dark earth with tufts of
/// grass along its edge and a few stones.
void paintGround(cairo_t* cr, int w, int h) {
    const Ridge ledge{.baseY = 682,
                      .amplitude = 12,
                      .seed = 41,
                      .top = Colour::hex(0x3a2a48),
                      .bottom = Colour::hex(0x140d1c),
                      .roughness = 0.7};
    paintRidge(cr, w, h, ledge);
    const auto edge = ridgeLine(w, ledge);
    Dice dice(43);
    for (int i = 0; i < 14; ++i) {
        const double x = dice.range(30, w - 30), y = dice.range(712, 760), r = dice.range(6, 14);
        {
            SavedState saved(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 1.0, 0.55);
            cairo_arc(cr, 0, 0, r, 0, 2 * std::numbers::pi);
        }
        setRadial(cr, x - r * 0.3, y - r * 0.3, r * 1.4,
                  {{0, Colour::hex(0x5a4a66)}, {1, Colour::hex(0x1e1528)}});
        cairo_fill(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1.4);
    for (int x = 4; x < w; x += 3) {
        const double base = edge[x] + 2, len = dice.range(4, 11), lean = dice.range(-3, 3);
        cairo_move_to(cr, x, base);
        cairo_line_to(cr, x + lean, base - len);
        setSource(cr, Colour::hex(0x4f6b2a).mix(Colour::hex(0x8a7a2a), dice.next()).withAlpha(0.8));
        cairo_stroke(cr);
    }
}

void paintPost(cairo_t* cr, double x) {
    const Shape post = [&](cairo_t* c) { roundedRect(c, x - 8, 664, 16, 120, 4); };
    softShadow(cr, post, 4, 4, 6, palette::ink.withAlpha(0.6));
    post(cr);
    setLinear(
        cr, x - 8, 0, x + 8, 0,
        {{0, Colour::hex(0x4a2c14)}, {0.4, Colour::hex(0x9c6a3a)}, {1, Colour::hex(0x3a220f)}});
    cairo_fill(cr);
    cairo_arc(cr, x, 664, 8, 3.14159, 0);
    setSource(cr, Colour::hex(0xc48c52));
    cairo_fill(cr);
}

void paintRopes(cairo_t* cr, int w) {
    paintPost(cr, 18);
    paintPost(cr, w - 18);
    drawRope(cr, 14, board::GroundRopeY, w - 14, board::GroundRopeY, hempRope(12));
    for (int c = 1; c <= board::Ropes; ++c) {
        const double x = board::ropeX(c);
        const int top = board::knotCount(c);
        const double topY = board::knotY(top);
        // The pole is tall enough for the pennant to fly above the face put on a conquered flag.
        drawPennant(cr, {x, topY - 104, topY, 60, 36, board::flagColour(c),
                         std::to_string(board::flagPoints(c))});
        drawRope(cr, x, board::GroundRopeY, x, topY, hempRope(10));
        drawKnot(cr, x, board::GroundRopeY, 22, 20, hempRope(10));
        for (int k = 1; k <= top; ++k)
            drawKnot(cr, x, board::knotY(k), board::FlashKnotWidth - 4, board::FlashKnotHeight - 4,
                     hempRope(10));
    }
}

/// Plaques behind the texts the board lays over its picture: the scoreboard (top left), the
/// round caption (top centre) and the active player's name and small avatar (top right).
void paintPlaques(cairo_t* cr) {
    paintPanel(cr, {-14, -14, 204, 334}, 18, 0.82);
    for (int i = 0; i < 6; ++i) {
        roundedRect(cr, 6, 30 + 48 * i, 176, 42, 8);
        setSource(cr, palette::royalBlue.withAlpha(0.28));
        cairo_fill(cr);
    }
    paintPanel(cr, {404, -14, 210, 56}, 14, 0.82);
    paintPanel(cr, {722, -14, 316, 80}, 16, 0.82);
    paintPictureFrame(cr, {960, 8, board::FaceWidth, board::FaceHeight}, 3);
}

} // namespace

void paintBoardBackground(cairo_t* cr, int w, int h) {
    paintScenery(cr, w, h);
    paintGround(cr, w, h);
    paintRopes(cr, w);
    paintPlaques(cr);
}

} // namespace quirzo::artwork
