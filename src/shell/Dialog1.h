#pragma once

#include "ui/Screen.h"

namespace quirzo {

class GameModule;

/// The questions-exhausted notice: tells the player that no question is left for the rope
/// and ends the program when confirmed.
class Dialog1 : public Screen {
public:
    explicit Dialog1(GameModule& modulo);

private:
    GameModule& modulo_;
};

} // namespace quirzo
