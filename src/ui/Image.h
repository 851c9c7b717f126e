#pragma once

#include "ui/Control.h"

#include "platform/Pictures.h"

namespace quirzo {

/// A picture on the screen. Without `Stretch` the control takes the size of its picture
/// whenever the picture is set; with it, the picture is scaled to the control's box. An image
/// with no picture shows nothing but still takes the mouse.
class Image : public Control {
public:
    using Control::Control;

    Property<PictureRef> Picture{this};
    Property<bool> Stretch{this, false};

    void draw(Painter& painter, SDL_Point origin) override;
    void propertyChanged() override;
};

} // namespace quirzo
