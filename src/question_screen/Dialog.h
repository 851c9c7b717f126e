#pragma once

#include "ui/Screen.h"

namespace quirzo {

class GameModule;

/// The question screen: one question of the active player's rope, its answers as knots,
/// the answer timer; the outcome goes into the active player's `Risposta`.
class Dialog : public Screen {
public:
    explicit Dialog(GameModule& modulo);

private:
    GameModule& modulo_;
};

} // namespace quirzo
