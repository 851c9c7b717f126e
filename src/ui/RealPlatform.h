#pragma once

#include "platform/Display.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/PlayerSettings.h"
#include "platform/QuitSignals.h"
#include "platform/RealClock.h"
#include "platform/SdlEventSource.h"
#include "platform/SdlSystem.h"
#include "platform/Sound.h"
#include "ui/App.h"

#include <filesystem>

namespace quirzo {

/// The App on the real desktop: SDL started, one window, the wall clock, the player's input,
/// the sounds, pictures and fonts of @p folder (the program folder); SIGINT and SIGTERM end
/// the game as closing its window does. Members are destroyed in the reverse order, so the
/// window closes before SDL stops. Make it before anything starts a thread.
///
/// The sound starts muted or not as the player left it (PlayerSettings), and the audio
/// device is opened only after the first frame, so the game shows without waiting for it.
/// @throws NoDisplay when there is no screen to play on
struct RealPlatform {
    RealPlatform(const std::filesystem::path& folder, Display::Options options);

    QuitSignals signals; // first: every thread started after it leaves the signals to it
    SdlSystem sdl;
    Display display;
    RealClock clock;
    SdlEventSource events{clock, &signals};
    Sound sound;
    Pictures pictures;
    Fonts fonts;
    App app;
    std::filesystem::path settingsFile = PlayerSettings::DefaultFile();
    PlayerSettings settings = PlayerSettings::Load(settingsFile);
};

} // namespace quirzo
