#include "ui/CommandButton.h"

#include "ui/Painter.h"
#include "ui/TextLayout.h"

namespace quirzo {

void CommandButton::propertyChanged() {
    cache_.reset();
    Control::propertyChanged();
}

void CommandButton::mouseDown(int, int) {
    pressed_ = true;
    redraw();
}

void CommandButton::mouseUp() {
    pressed_ = false;
    redraw();
}

void CommandButton::draw(Painter& painter, SDL_Point origin) {
    const SDL_Rect box = pixelRect(origin);
    painter.fill(box, SystemColour::ButtonFace);
    painter.edge3d(box, !pressed_);
    if (!cache_) {
        const FittedText text =
            FitText(painter.fonts(), Font, Caption.get(), box.w - 4, box.h - 4, false);
        textHeight_ = TTF_FontHeight(text.face);
        SurfacePtr surface = RenderLines(text.face, text.lines, box.w - 4, textHeight_,
                                         SystemColour::ButtonText, Alignment::Center);
        cache_ = painter.upload(surface.get());
    }
    const int shift = pressed_ ? 1 : 0;
    const int h = textHeight_;
    painter.texture(cache_.get(),
                    {box.x + 2 + shift, box.y + (box.h - h) / 2 + shift, box.w - 4, h});
}

} // namespace quirzo
