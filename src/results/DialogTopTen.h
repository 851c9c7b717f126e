#pragma once

#include "ui/Screen.h"

namespace quirzo {

class GameModule;

/// The ten best stored results, the rounds list and the flags list in turn.
class DialogTopTen : public Screen {
public:
    explicit DialogTopTen(GameModule& modulo);

private:
    GameModule& modulo_;
};

} // namespace quirzo
