#pragma once

#include "platform/Display.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/PlayerSettings.h"
#include "platform/RealClock.h"
#include "platform/SdlEventSource.h"
#include "platform/SdlSystem.h"
#include "platform/Sound.h"
#include "ui/App.h"

#include <filesystem>

namespace quirzo {

/// The App on the real desktop: SDL started, one window, the wall clock, the player's input,
/// the sounds, pictures and fonts of @p folder (the program folder). Members are destroyed in
/// the reverse order, so the window closes before SDL stops.
///
/// The sound starts muted or not as the player left it (PlayerSettings), and the audio
/// device is opened only after the first frame, so the game shows without waiting for it.
struct RealPlatform {
    RealPlatform(const std::filesystem::path& folder, Display::Options options);

    SdlSystem sdl;
    Display display;
    RealClock clock;
    SdlEventSource events{clock};
    Sound sound;
    Pictures pictures;
    Fonts fonts;
    App app;
    std::filesystem::path settingsFile = PlayerSettings::DefaultFile();
    PlayerSettings settings = PlayerSettings::Load(settingsFile);
};

} // namespace quirzo
