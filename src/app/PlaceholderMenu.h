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

    Label Ombra{this, "Ombra", {1260, 6060, 12960, 2400}};
    Label Avviso{this, "Avviso", {1200, 6000, 12960, 2400}};

private:
    GameModule& modulo_;
};

} // namespace quirzo
