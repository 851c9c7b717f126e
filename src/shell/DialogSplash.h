#pragma once

#include "ui/Screen.h"

namespace quirzo {

class GameModule;

/// The credits: the game's makers, the question bank, the fonts' and the artwork's licences.
class DialogSplash : public Screen {
public:
    explicit DialogSplash(GameModule& modulo);

private:
    GameModule& modulo_;
};

} // namespace quirzo
