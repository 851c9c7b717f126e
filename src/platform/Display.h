#pragma once

#include "platform/GameDisplay.h"
#include "platform/SdlHandles.h"

#include <functional>

namespace quirzo {

/// The game's one window and its renderer. Everything is drawn on a logical 1024 x 768 canvas
/// that SDL scales to the window, keeping its shape with black bars (letterbox). The window is
/// fullscreen-desktop (the display mode is left alone) or, when windowed, a 1024 x 768 window.
/// It stays hidden until the game display is entered.
class Display : public GameDisplay {
public:
    static constexpr int CanvasWidth = 1024;
    static constexpr int CanvasHeight = 768;

    struct Options {
        bool windowed = false;
        /// Window size when windowed (tests use other sizes to see the letterbox).
        int windowWidth = CanvasWidth;
        int windowHeight = CanvasHeight;
    };

    /// @throws std::runtime_error when no window or renderer can be made
    explicit Display(const Options& options);

    SDL_Renderer* renderer() const { return renderer_.get(); }
    SDL_Window* window() const { return window_.get(); }
    bool windowed() const { return options_.windowed; }

    Size desktopSize() const override;
    bool inGameDisplay() const override { return inGame_; }
    void enterGameDisplay() override;
    void leaveGameDisplay() override;

    /// Shows what has been drawn since the last call.
    void present();
    /// Runs @p draw into an off-screen 1024 x 768 canvas and returns what it drew.
    /// @throws std::runtime_error when the renderer cannot draw off screen
    SurfacePtr capture(const std::function<void()>& draw);

private:
    Options options_;
    WindowPtr window_;
    RendererPtr renderer_;
    bool inGame_ = false;
};

} // namespace quirzo
