#pragma once

#include "ui/Screen.h"

namespace quirzo {

class GameModule;

/// Player names and avatars, seat by seat.
class DialogNomi : public Screen {
public:
    explicit DialogNomi(GameModule& modulo);

private:
    GameModule& modulo_;
};

} // namespace quirzo
