#pragma once

#include "ui/Screen.h"

namespace quirzo {

class GameModule;

/// The rules of the game in Italian, in a scrollable read-only text.
class DialogIstruzioni : public Screen {
public:
    explicit DialogIstruzioni(GameModule& modulo);

private:
    GameModule& modulo_;
};

} // namespace quirzo
