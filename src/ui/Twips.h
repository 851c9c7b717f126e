#pragma once

#include <SDL_rect.h>

namespace quirzo {

/// Screen positions are written in twips, as the layout tables give them; 15 twips are one
/// pixel of the 1024 x 768 canvas. This is the one place where they become pixels.
constexpr int TwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}
constexpr int PixelsToTwips(int pixels) {
    return pixels * TwipsPerPixel;
}

/// Left, top, width, height in twips.
struct TwipsRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

/// The pixel rectangle of @p r, shifted by @p origin (pixels).
inline SDL_Rect ToPixels(const TwipsRect& r, SDL_Point origin = {0, 0}) {
    return {origin.x + TwipsToPixels(r.Left), origin.y + TwipsToPixels(r.Top),
            TwipsToPixels(r.Width), TwipsToPixels(r.Height)};
}

} // namespace quirzo
