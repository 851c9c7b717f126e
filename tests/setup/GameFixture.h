#pragma once

#include "TestPlatform.h"

#include "shell/GameModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace quirzo::testing {

/// The game module on the headless test platform, started as the program starts it (game
/// display, question bank), with the pictures the build drew, so that the screens load
/// their real artwork and screenshots show what the player sees.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        std::filesystem::copy(QUIRZO_PROGRAM_DIR "/Immagini", p.folder / "Immagini",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        p.writeQuestionBank();
        modulo.Initialize();
        modulo.Load(p.folder);
    }

    long beeps() const { return count("beep"); }
    long count(const std::string& request) const {
        const auto& asked = p.sound.requests();
        return std::count(asked.begin(), asked.end(), request);
    }
    /// Draws the screens as they stand into build/screenshots/@p name.
    void screenshot(const std::string& name) {
        const std::filesystem::path shots = QUIRZO_SCREENSHOT_DIR;
        std::filesystem::create_directories(shots);
        p.app.screenshot(shots / name);
    }

    TestPlatform p;
    GameModule modulo{p.app};
};

} // namespace quirzo::testing
