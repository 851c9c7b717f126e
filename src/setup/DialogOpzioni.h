#pragma once

#include "ui/Screen.h"

namespace quirzo {

class GameModule;

/// The options: answer time, match by rounds or by flags.
class DialogOpzioni : public Screen {
public:
    explicit DialogOpzioni(GameModule& modulo);

private:
    GameModule& modulo_;
};

} // namespace quirzo
