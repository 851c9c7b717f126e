#include "ui/Image.h"

#include "ui/Painter.h"

namespace quirzo {

void Image::propertyChanged() {
    if (!Stretch && Picture.get()) {
        Width = PixelsToTwips(Picture->get()->width);
        Height = PixelsToTwips(Picture->get()->height);
    }
    Control::propertyChanged();
}

void Image::draw(Painter& painter, SDL_Point origin) {
    if (const PictureRef& p = Picture) painter.texture(p->texture.get(), pixelRect(origin));
}

} // namespace quirzo
