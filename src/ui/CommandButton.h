#pragma once

#include "ui/Colour.h"
#include "ui/Control.h"

#include "platform/Fonts.h"
#include "platform/SdlHandles.h"

#include <string>

namespace quirzo {

/// A push button in the desktop's classic look, with its caption centred. It looks pressed
/// while the mouse button is held on it; the click comes on release over it.
class CommandButton : public Control {
public:
    using Control::Control;

    Property<std::string> Caption{this};
    Property<TextFont> Font{this};

    void draw(Painter& painter, SDL_Point origin) override;
    void propertyChanged() override;
    void mouseDown(int x, int y) override;
    void mouseUp() override;

private:
    TexturePtr cache_;
    int textHeight_ = 0;
    bool pressed_ = false;
};

} // namespace quirzo
