// The yardstick for the game's launch time: the least an SDL program does before its first
// frame (SDL started, a full-screen window, a renderer, one cleared frame presented). It
// prints the time from launch to that frame the same way the game's launch probe does.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
    const char* launched = argc > 1 ? argv[1] : std::getenv("QUIRZO_LAUNCH_PROBE");
    if (!launched) {
        std::fprintf(stderr, "usage: quirzo_bare_sdl_frame <launch time, ns since 1970>\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_sdl_frame: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1024, 768, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare_sdl_frame: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, 1024, 768);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const double ms = (now.tv_sec * 1e9 + now.tv_nsec - std::strtod(launched, nullptr)) / 1e6;
    std::printf("first frame: %.1f ms after launch\n", ms);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
