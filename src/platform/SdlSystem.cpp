#include "platform/SdlSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace quirzo {

namespace {
bool alive = false;
}

SdlSystem::SdlSystem() {
    if (alive) throw std::logic_error("SDL is already initialised by another SdlSystem");
    // The game window must not be minimised when another window takes the focus: the desktop
    // is not the game's to rearrange.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // With the software renderer, SDL would otherwise show its frames through an OpenGL
    // texture, loading the GL driver (under Xvfb, Mesa's LLVM rasteriser: some 90 MiB and two
    // threads) only to copy a picture to the window; X11 shows it directly.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot initialise SDL video: ") + SDL_GetError());
    const int wanted = IMG_INIT_JPG | IMG_INIT_PNG;
    if ((IMG_Init(wanted) & wanted) != wanted) {
        const std::string why = IMG_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot initialise SDL_image: " + why);
    }
    if (TTF_Init() != 0) {
        const std::string why = TTF_GetError();
        IMG_Quit();
        SDL_Quit();
        throw std::runtime_error("cannot initialise SDL_ttf: " + why);
    }
    alive = true;
}

SdlSystem::~SdlSystem() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    alive = false;
}

} // namespace quirzo
