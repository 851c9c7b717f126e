#pragma once

#include "ui/Screen.h"

namespace quirzo {

class GameModule;

/// The game board: scoreboard, faces, flag markers, the rope draw and the match loop
/// (`GiocaPartita`).
class Form3 : public Screen {
public:
    explicit Form3(GameModule& modulo);

private:
    GameModule& modulo_;
};

} // namespace quirzo
