#include "ui/RealPlatform.h"

#include "ui/LaunchProbe.h"

#include <iostream>

namespace quirzo {

RealPlatform::RealPlatform(const std::filesystem::path& folder, Display::Options options)
    : display(options), sound(clock, folder / "suoni"), pictures(display.renderer(), folder),
      fonts(folder / "fonts"), app({display, clock, events, sound, pictures, fonts}) {
    sound.hold();
    sound.setMuted(settings.muted);
    app.onMuteToggled = [this](bool muted) {
        settings.muted = muted;
        // Not being able to remember the choice must not stop the game.
        if (std::string why; !settings.Save(settingsFile, why))
            std::cerr << "quirzo: the sound setting will not be remembered: " << why << "\n";
    };
    InstallLaunchProbe(app);
}

} // namespace quirzo
