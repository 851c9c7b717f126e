#include "ui/Label.h"

#include "ui/Painter.h"

#include <algorithm>

namespace quirzo {

void Label::propertyChanged() {
    cache_.reset();
    Control::propertyChanged();
}

void Label::draw(Painter& painter, SDL_Point origin) {
    const SDL_Rect box = pixelRect(origin);
    if (box.w <= 0 || box.h <= 0) return;
    if (!cache_) {
        const FittedText text =
            FitText(painter.fonts(), Font, Caption.get(), box.w, box.h, WordWrap);
        const Colour back = BackColor;
        // The letters of a transparent label are drawn whole, even where the face's line is
        // taller than the box; an opaque one keeps to its box.
        cacheHeight_ =
            Transparent ? std::max(box.h, LinesHeight(text.face, text.lines.size())) : box.h;
        SurfacePtr surface = RenderLines(text.face, text.lines, box.w, cacheHeight_, ForeColor,
                                         Align, Transparent ? nullptr : &back);
        cache_ = painter.upload(surface.get());
    }
    painter.texture(cache_.get(), {box.x, box.y, box.w, cacheHeight_});
}

} // namespace quirzo
