#pragma once

#include "ui/Label.h"
#include "ui/Screen.h"

namespace quirzo {

class GameModule;

/// What the program shows until the main menu is built: the menu's background with a plain
/// note saying so, and Esc for the quit dialog, as on the real menu.
class PlaceholderMenu : public Screen {
public:
    explicit PlaceholderMenu(GameModule& modulo);

    void Form_KeyPress(int& KeyAscii) override;

    // Inside the panel of the menu's background (pixels 328 to 696 across, 360 to 732 down).
    Label Ombra{this, "Ombra", {5310, 7110, 5160, 3300}};
    Label Avviso{this, "Avviso", {5250, 7050, 5160, 3300}};

private:
    GameModule& modulo_;
};

} // namespace quirzo
