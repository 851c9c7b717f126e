#pragma once

#include "ui/CommandButton.h"
#include "ui/Label.h"
#include "ui/Screen.h"
#include "ui/TextBox.h"

namespace quirzo {

class GameModule;

/// The rules of the game in Italian, over the board's picture: a read-only text with a
/// scroll bar, which has the keyboard focus so the arrow and page keys scroll it. "OK!" or
/// Esc closes the screen.
class DialogIstruzioni : public Screen {
public:
    explicit DialogIstruzioni(GameModule& modulo);

    void Form_KeyPress(int& KeyAscii) override;

    Label Label1{this, "Label1", {4320, 600, 6855, 1935}};
    Label Label2{this, "Label2", {4200, 480, 6855, 1935}};
    TextBox Text1{this, "Text1", {3120, 5400, 9255, 5655}};
    CommandButton Command1{this, "Command1", {13680, 360, 1335, 825}};
};

} // namespace quirzo
