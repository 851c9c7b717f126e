#pragma once

#include "ui/Screen.h"

namespace quirzo {

class GameModule;

/// The standings before each round and, after the last one, the final ranking that
/// stores every player's result in the top ten.
class DialogRiepilogo : public Screen {
public:
    explicit DialogRiepilogo(GameModule& modulo);

private:
    GameModule& modulo_;
};

} // namespace quirzo
