#include "platform/ProgramFolder.h"

#include <SDL.h>

#include <memory>

namespace quirzo {

std::filesystem::path ProgramFolder() {
    std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
    if (base) return std::filesystem::path(base.get());
    return std::filesystem::current_path();
}

} // namespace quirzo
