#pragma once

#include "TestPlatform.h"

#include "shell/GameModule.h"

#include <cstdint>

namespace quirzo::testing {

/// The whole game, headless on the virtual clock: a program folder of its own holding a copy
/// of the built game's pictures, sounds, question bank and settings, and the module loaded
/// from it as the program loads it at start-up. The match's rope draws come from a seeded
/// stream so a failing match can be played again.
class GameRoom {
public:
    explicit GameRoom(std::uint32_t seed);

    /// Shows the main menu until the game ends: true when it ended through `ExitGame`
    /// ("Esci dal Gioco" or the questions-exhausted notice).
    bool play();

    TestPlatform p;
    GameModule modulo{p.app};
};

} // namespace quirzo::testing
