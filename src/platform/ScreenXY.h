#pragma once

#include "platform/GameDisplay.h"

#include <cstdint>

namespace quirzo {

/// The display switch of the game. The real display mode is never changed: asking for the
/// game's 1024 x 768 enters the full-screen game display, asking for the desktop's own size
/// (the one kept in `OldX`, `OldY`) leaves it, so the desktop comes back exactly as it was.
class ScreenXY {
public:
    explicit ScreenXY(GameDisplay& display) : display_(display) {}

    /// Screen size in pixels found by the latest `CambiaRisoluzione`, before it switched.
    std::int16_t OldX = 0;
    std::int16_t OldY = 0;

    /// Records the size the screen has now in `OldX`, `OldY` (1024 x 768 while the game
    /// display is up, else the desktop's), then enters the game display when asked for
    /// 1024 x 768 from the desktop, or leaves it when asked for the desktop's size from the
    /// game. Any other request changes nothing: a failed display change is not reported.
    void CambiaRisoluzione(std::int16_t Larghezza, std::int16_t Altezza);

private:
    GameDisplay& display_;
};

} // namespace quirzo
