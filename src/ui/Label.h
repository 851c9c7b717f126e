#pragma once

#include "ui/Colour.h"
#include "ui/Control.h"
#include "ui/TextLayout.h"

#include "platform/Fonts.h"
#include "platform/SdlHandles.h"

#include <string>

namespace quirzo {

/// A text on the screen. The text starts at the top of the box, one line under the other;
/// with `WordWrap` it breaks between words to fit the box's width. A text that would not fit
/// the box is drawn smaller until it does (`FitText`). A transparent label shows what lies
/// under it around its letters, and its letters are drawn whole even where the face's line
/// is taller than the box; an opaque label keeps to its box.
class Label : public Control {
public:
    using Control::Control;

    Property<std::string> Caption{this};
    Property<TextFont> Font{this};
    Property<Colour> ForeColor{this, SystemColour::ButtonText};
    Property<Colour> BackColor{this, SystemColour::ButtonFace};
    Property<bool> Transparent{this, false};
    Property<Alignment> Align{this, Alignment::Left};
    Property<bool> WordWrap{this, true};

    void draw(Painter& painter, SDL_Point origin) override;
    void propertyChanged() override;

private:
    TexturePtr cache_;
    int cacheHeight_ = 0;
};

} // namespace quirzo
