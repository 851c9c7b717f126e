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
        TTF_Font* font = painter.fonts().get(Font);
        const auto lines = WrapLines(font, Caption.get(), box.w, WordWrap);
        const Colour back = BackColor;
        SurfacePtr text =
            RenderLines(font, lines, box.w, box.h, ForeColor, Align, Transparent ? nullptr : &back);
        cache_ = painter.upload(text.get());
    }
    painter.texture(cache_.get(), box);
}

} // namespace quirzo
