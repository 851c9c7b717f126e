// The message that tells the player why the game cannot start or go on.
#include "GameFolder.h"
#include "TestPlatform.h"

#include "shell/DialogErrore.h"
#include "shell/StartupCheck.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quirzo::testing {
namespace {

// Returns the top screen, or `nullptr` when the top screen is not an error dialog.
DialogErrore* dialog(App& app) {
    return dynamic_cast<DialogErrore*>(app.topScreen());
}

TEST(DialogErrore, WaitsForOkOnTheGameDisplayAndWritesEnglishOnStderr) {
    TestPlatform p;
    bool seen = false;
    // Runs once the dialog is up. It checks the Italian message and that the game display is
    // active.
    p.user.then([&] {
        DialogErrore* d = dialog(p.app);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Messaggio.Caption.get(), "Manca il file ardm.que.");
        EXPECT_TRUE(p.display.inGameDisplay());
        seen = true;
    });
    // Five seconds later the dialog must still be open: it does not close on its own.
    p.user.after(5000).then([&] { EXPECT_NE(dialog(p.app), nullptr) << "still waiting"; });
    // Hovering OK turns its caption yellow.
    p.user.moveTo("LabelOK").then(
        [&] { EXPECT_EQ(dialog(p.app)->LabelOK.ForeColor, Rgb(255, 255, 0)); });
    p.user.click("LabelOK");
    ::testing::internal::CaptureStderr();
    // `TellThePlayer` blocks until OK is clicked, then returns true. The English text goes to
    // stderr after the `quirzo:` prefix.
    EXPECT_TRUE(TellThePlayer(p.app, "Manca il file ardm.que.", "ardm.que is missing"));
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(seen);
    // Depth 0 means no screen is left open.
    EXPECT_EQ(p.app.depth(), 0u);
    EXPECT_EQ(told, "quirzo: ardm.que is missing\n");
    const auto& asked = p.sound.requests();
    // Opening the dialog gives exactly one beep.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "beep"), 1);
}

class DialogErroreKeys : public ::testing::TestWithParam<int> {};

TEST_P(DialogErroreKeys, CloseIt) {
    TestPlatform p;
    // The key is scripted before the dialog opens, so it arrives while the dialog is up.
    p.user.key(GetParam());
    ::testing::internal::CaptureStderr();
    TellThePlayer(p.app, "Messaggio", "message");
    ::testing::internal::GetCapturedStderr();
    // Each of Enter, Esc and Space closes the dialog.
    EXPECT_EQ(p.app.depth(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Keys, DialogErroreKeys,
                         ::testing::Values(SDLK_RETURN, SDLK_ESCAPE, SDLK_SPACE),
                         [](const auto& info) {
                             return std::string(info.param == SDLK_RETURN   ? "Enter"
                                                : info.param == SDLK_ESCAPE ? "Esc"
                                                                            : "Space");
                         });

TEST(DialogErrore, ClosingTheWindowEndsItWithoutRunningWhatTheGameHadSet) {
    TestPlatform p;
    bool gameQuit = false;
    // A quit handler that is already set must not run when the window closes during the message.
    p.app.onQuitRequest = [&] { gameQuit = true; }; // left over from a game that failed
    // A `Quit` event queued at time 0, before any scripted user action.
    p.events.add(0, InputEvent{InputEvent::Kind::Quit, 0, 0, 0, 0, {}});
    ::testing::internal::CaptureStderr();
    // With false as the fourth argument, closing the window makes `TellThePlayer` return false.
    EXPECT_FALSE(TellThePlayer(p.app, "Messaggio", "message", false)) << "the game ends";
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(gameQuit);
    EXPECT_EQ(p.app.depth(), 0u);
}

TEST(DialogErrore, IsWrittenInTheSystemsFontsWhenTheGamesAreMissing) {
    // The game's font folder does not exist, so the dialog has to draw with the system fonts.
    TestPlatform p({true}, "/nonexistent/fonts");
    p.user.then([&] { p.app.screenshot(p.folder / "shot.png"); }).click("LabelOK");
    ::testing::internal::CaptureStderr();
    TellThePlayer(p.app, "Mancano i caratteri del gioco.", "fonts missing");
    const std::string told = ::testing::internal::GetCapturedStderr();
    // No stderr line may say the message cannot be shown.
    EXPECT_EQ(told.find("cannot be shown"), std::string::npos) << told;
    EXPECT_GT(std::filesystem::file_size(p.folder / "shot.png"), 0u);
}

TEST(DialogErrore, AStartWithAMissingPictureNamesItOnScreen) {
    // Drawn for the people who look at it: build/screenshots/DialogErrore.png.
    TestPlatform p;
    // Writes valid heads for every game file, then removes one picture so the start-up check
    // fails.
    WriteGameFileHeads(p.folder);
    std::filesystem::remove(p.folder / "Immagini/Schermi/jolly.gif");
    const StartupCheck check = StartupCheck::Run(p.folder);
    ASSERT_FALSE(check.canStart());
    const std::filesystem::path shots = QUIRZO_SCREENSHOT_DIR;
    std::filesystem::create_directories(shots);
    p.user.then([&] {
        const std::string shown = dialog(p.app)->Messaggio.Caption;
        EXPECT_NE(shown.find("Immagini/Schermi/jolly.gif (manca)"), std::string::npos) << shown;
        EXPECT_EQ(dialog(p.app)->Titolo.Caption.get(), "Quirzo' non può continuare");
        p.app.screenshot(shots / "DialogErrore.png");
    });
    p.user.click("LabelOK");
    ::testing::internal::CaptureStderr();
    // The check's Italian text goes on screen and its English text goes to stderr, where the
    // missing path is expected.
    TellThePlayer(p.app, check.Italian(), check.English(), !check.canStart());
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("Immagini/Schermi/jolly.gif (missing)"), std::string::npos) << told;
}

} // namespace
} // namespace quirzo::testing
