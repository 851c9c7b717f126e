#include "ui/ProgressBar.h"

#include "ui/Painter.h"

#include <algorithm>

namespace quirzo {

void ProgressBar::draw(Painter& painter, SDL_Point origin) {
    const SDL_Rect box = pixelRect(origin);
    painter.fill(box, SystemColour::ButtonFace);
    painter.edge3d(box, false);
    const int range = Max - Min;
    if (range <= 0) return;
    const int value = std::clamp<int>(Value, Min, Max) - Min;
    const SDL_Rect inner{box.x + 3, box.y + 3, box.w - 6, box.h - 6};
    const int filled = inner.w * value / range;
    // Blocks as wide as two thirds of the bar's height, with a 2-pixel gap.
    const int block = std::max(4, inner.h * 2 / 3);
    for (int x = 0; x < filled; x += block + 2)
        painter.fill({inner.x + x, inner.y, std::min(block, filled - x), inner.h},
                     SystemColour::Highlight);
}

} // namespace quirzo
