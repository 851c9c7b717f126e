#include "platform/SdlSystem.h"

#include "platform/NoDisplay.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace quirzo {

namespace {
bool alive = false;

bool headless(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

bool named(std::string_view list, std::string_view driver) {
    while (!list.empty()) {
        const auto comma = list.find(',');
        if (list.substr(0, comma) == driver) return true;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

std::string whereTheDisplayWasLookedFor() {
    const char* x = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    if ((!x || !*x) && (!wayland || !*wayland)) return "DISPLAY is not set";
    std::string where = "cannot open a window on";
    if (x && *x) where += std::string(" DISPLAY=") + x;
    if (wayland && *wayland) where += std::string(" WAYLAND_DISPLAY=") + wayland;
    return where;
}
} // namespace

bool SdlSystem::DriverAllowed(std::string_view driver, const char* requested) {
    if (driver.empty()) return false;
    return !headless(driver) || (requested && named(requested, driver));
}

SdlSystem::SdlSystem(std::string_view videoDriver) {
    if (alive) throw std::logic_error("SDL is already initialised by another SdlSystem");
    if (!videoDriver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, std::string(videoDriver).c_str());
    // The game window must not be minimised when another window takes the focus: the desktop
    // is not the game's to rearrange.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // With the software renderer, SDL would otherwise show its frames through an OpenGL
    // texture, loading the GL driver (under Xvfb, Mesa's LLVM rasteriser: some 90 MiB and two
    // threads) only to copy a picture to the window; X11 shows it directly.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        const std::string why = SDL_GetError();
        SDL_Quit();
        throw NoDisplay(whereTheDisplayWasLookedFor() + " (" + why + ")");
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!DriverAllowed(driver ? driver : "", SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        SDL_Quit();
        throw NoDisplay(whereTheDisplayWasLookedFor() +
                        " (set SDL_VIDEODRIVER=dummy to run without a screen on purpose)");
    }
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
