#include "ui/RealPlatform.h"

namespace quirzo {

RealPlatform::RealPlatform(const std::filesystem::path& folder, Display::Options options)
    : display(options), sound(clock, folder / "suoni"), pictures(display.renderer(), folder),
      fonts(folder / "fonts"), app({display, clock, events, sound, pictures, fonts}) {}

} // namespace quirzo
