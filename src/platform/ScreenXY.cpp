#include "platform/ScreenXY.h"

#include "platform/Display.h"

namespace quirzo {

void ScreenXY::CambiaRisoluzione(std::int16_t Larghezza, std::int16_t Altezza) {
    const GameDisplay::Size desktop = display_.desktopSize();
    const bool inGame = display_.inGameDisplay();
    OldX = static_cast<std::int16_t>(inGame ? Display::CanvasWidth : desktop.width);
    OldY = static_cast<std::int16_t>(inGame ? Display::CanvasHeight : desktop.height);

    // The desktop may itself run at 1024 x 768; which way the switch goes then depends on
    // where the game stands, not on the size alone.
    if (!inGame && Larghezza == Display::CanvasWidth && Altezza == Display::CanvasHeight)
        display_.enterGameDisplay();
    else if (inGame && Larghezza == desktop.width && Altezza == desktop.height)
        display_.leaveGameDisplay();
}

} // namespace quirzo
