#pragma once

namespace quirzo {

/// The switch between the desktop and the game's full-screen display, as `ScreenXY` and the
/// taskbar routine see it. The game never changes the real display mode: entering covers the
/// desktop with the game's canvas, leaving gives the desktop back as it was.
class GameDisplay {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    virtual ~GameDisplay() = default;
    /// The desktop's own size in pixels (the display mode it runs in).
    virtual Size desktopSize() const = 0;
    virtual bool inGameDisplay() const = 0;
    virtual void enterGameDisplay() = 0;
    virtual void leaveGameDisplay() = 0;
};

} // namespace quirzo
