#include "platform/Display.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quirzo {

namespace {
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}
} // namespace

Display::Display(const Options& options) : options_(options) {
    const Uint32 flags = SDL_WINDOW_HIDDEN | (options.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    const int w = options.windowed ? options.windowWidth : CanvasWidth;
    const int h = options.windowed ? options.windowHeight : CanvasHeight;
    window_.reset(
        SDL_CreateWindow("Quirzo'", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags));
    if (!window_) fail("cannot open the game window");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) fail("cannot create a renderer for the game window");
    if (SDL_RenderSetLogicalSize(renderer_.get(), CanvasWidth, CanvasHeight) != 0)
        fail("cannot set the 1024 x 768 canvas");
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

GameDisplay::Size Display::desktopSize() const {
    SDL_DisplayMode mode{};
    const int index = std::max(0, SDL_GetWindowDisplayIndex(window_.get()));
    if (SDL_GetDesktopDisplayMode(index, &mode) != 0) return {CanvasWidth, CanvasHeight};
    return {mode.w, mode.h};
}

void Display::enterGameDisplay() {
    if (inGame_) return;
    if (!options_.windowed) SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowWindow(window_.get());
    SDL_RaiseWindow(window_.get());
    inGame_ = true;
}

void Display::leaveGameDisplay() {
    if (!inGame_) return;
    if (!options_.windowed) SDL_SetWindowFullscreen(window_.get(), 0);
    SDL_HideWindow(window_.get());
    inGame_ = false;
}

void Display::present() {
    SDL_RenderPresent(renderer_.get());
}

SurfacePtr Display::capture(const std::function<void()>& draw) {
    SDL_Renderer* r = renderer_.get();
    TexturePtr canvas(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                        CanvasWidth, CanvasHeight));
    if (!canvas) fail("cannot create an off-screen canvas");
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    if (SDL_SetRenderTarget(r, canvas.get()) != 0) fail("cannot draw off screen");
    draw();
    SurfacePtr shot(
        SDL_CreateRGBSurfaceWithFormat(0, CanvasWidth, CanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    const bool read = shot && SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                   shot->pixels, shot->pitch) == 0;
    SDL_SetRenderTarget(r, previous);
    if (!read) fail("cannot read the off-screen canvas back");
    return shot;
}

} // namespace quirzo
