#pragma once

#include "platform/Display.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/ScriptedEventSource.h"
#include "platform/SdlSystem.h"
#include "platform/Sound.h"
#include "platform/VirtualClock.h"
#include "ui/App.h"
#include "ui/ScriptedUser.h"

#include <filesystem>
#include <string>

namespace quirzo::testing {

/// Everything a screen test needs, headless: SDL on its dummy drivers, a program folder of
/// its own in a temporary directory (with the pictures the shell's screens load), the
/// game's fonts from the build's program folder, a virtual clock, scripted input, and the
/// App over them. Tests script the player with `user` and then run the screens.
class TestPlatform {
public:
    /// @p fontsFolder: where the game's fonts are opened from (the build's, unless a test
    /// wants them missing).
    explicit TestPlatform(Display::Options display = {true},
                          std::filesystem::path fontsFolder = QUIRZO_TEST_FONTS_DIR);
    ~TestPlatform();

    /// Writes a picture file of @p width x @p height into the program folder (JPEG for
    /// ".jpg", PNG otherwise), a plain colour with a darker band so it is seen in shots.
    void writePicture(const std::string& name, int width, int height);
    /// Writes a wave file "suoni/<name>" of @p ms milliseconds of a quiet tone.
    void writeSound(const std::string& name, int ms);
    /// Writes an empty question bank "ardm.que" and the settings file holding its password.
    void writeQuestionBank();

    std::filesystem::path folder;
    SdlSystem sdl{"dummy"};
    Display display;
    VirtualClock clock;
    ScriptedEventSource events{clock};
    Sound sound;
    Pictures pictures;
    Fonts fonts;
    App app;
    ScriptedUser user{app, events};
};

} // namespace quirzo::testing
