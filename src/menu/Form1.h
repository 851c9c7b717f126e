#pragma once

#include "ui/Screen.h"

namespace quirzo {

class GameModule;

/// The main menu: player count, start, options, rules, credits.
class Form1 : public Screen {
public:
    explicit Form1(GameModule& modulo);

private:
    GameModule& modulo_;
};

} // namespace quirzo
