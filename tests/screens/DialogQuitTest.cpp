// The quit dialog: its beep, hover colours, three choices, and the way out of the game from
// deep inside nested screens.
#include "ProbeScreen.h"
#include "TestPlatform.h"

#include "shell/DialogQuit.h"
#include "shell/GameModule.h"

#include "platform/MissingFile.h"
#include "platform/Sound.h"
#include "questions/DatabaseError.h"
#include "questions/Schema.h"
#include "questions/Settings.h"
#include "ui/ExitGame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quirzo::testing {
namespace {

// Caption colours: orange at rest, yellow under the mouse, as the hover cases expect.
constexpr Colour Arancio = Rgb(255, 128, 0);
constexpr Colour Giallo = Rgb(255, 255, 0);

// Each test gets a folder with a question bank, a loaded module, and a probe Menu screen that
// writes to `log`. Tests open the quit dialog from the menu's Go button.
class DialogQuitTest : public ::testing::Test {
protected:
    DialogQuitTest() {
        p.writeQuestionBank();
        modulo.Initialize();
        modulo.Load(p.folder);
    }
    DialogQuit* dialog() { return dynamic_cast<DialogQuit*>(p.app.topScreen()); }

    TestPlatform p;
    GameModule modulo{p.app};
    // Declared before `menu`, which takes it by reference, so it is constructed first.
    std::vector<std::string> log;
    ProbeScreen menu{p.app, "Menu", log};
};

TEST_F(DialogQuitTest, StartUpEntersTheGameDisplayInOrder) {
    EXPECT_TRUE(p.display.inGameDisplay());
    // The defaults after `Load`: `PrimoAvvio` set, `OpzTempo` 30, 6 rounds, no flags, and a game
    // with one player.
    EXPECT_TRUE(modulo.PrimoAvvio);
    EXPECT_EQ(modulo.OpzTempo, 30);
    EXPECT_EQ(modulo.OpzRounds, 6);
    EXPECT_EQ(modulo.OpzBandiere, 0);
    ASSERT_TRUE(modulo.Quiz && modulo.Gioco && modulo.Nodi && modulo.Faccine && modulo.Schermo);
    EXPECT_EQ(modulo.Gioco->NumGiocatori, 1);
    // Reading the rounds list works and its first cell is empty, which shows the bank is open and
    // holds no records.
    EXPECT_TRUE(modulo.Quiz->ReadTopTen("rounds")[0][0].empty()) << "the bank is open";
}

// The first `Load`, with no settings file, fails naming that file. The second, with settings
// present but the bank removed, fails as `Missing` and names `ardm.que`.
TEST(GameModuleLoadTest, AMissingQuestionBankStopsTheStartWithItsName) {
    TestPlatform p;
    GameModule modulo{p.app};
    modulo.Initialize();
    try {
        modulo.Load(p.folder);
        FAIL() << "the load went on without its settings and bank";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find(ProgramSettings::kFileName), std::string::npos)
            << e.what();
    }
    p.writeQuestionBank();
    std::filesystem::remove(p.folder / schema::kFileName);
    try {
        modulo.Load(p.folder);
        FAIL() << "the load went on without its bank";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.cause(), DatabaseError::Cause::Missing);
        EXPECT_NE(std::string(e.what()).find("ardm.que"), std::string::npos) << e.what();
    }
    // `Load` must not create an empty bank when the file is missing.
    EXPECT_FALSE(std::filesystem::exists(p.folder / schema::kFileName)) << "never created";
}

TEST_F(DialogQuitTest, OpeningBeepsEveryTime) {
    menu.onGo = [&] { modulo.ApriDialogQuit(); };
    // Opens and cancels twice, then closes the menu. One beep per opening makes two in all.
    p.user.click("Go").click("LabelAnnulla").click("Go").click("LabelAnnulla").click("Close");
    p.app.showModal(menu);
    const auto& asked = p.sound.requests();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "beep"), 2);
}

// The caption the mouse ends on, and the colour expected for each of the three choices.
struct Hover {
    const char* over;
    Colour annulla, restart, quit;
};

class DialogQuitHover : public DialogQuitTest, public ::testing::WithParamInterface<Hover> {};

TEST_P(DialogQuitHover, TheCaptionUnderTheMouseTurnsYellowAndStaysSo) {
    const Hover h = GetParam();
    menu.onGo = [&] { modulo.ApriDialogQuit(); };
    // Passes over `LabelQuit`, moves to the chosen caption, then moves away to 20,20. The last
    // caption touched must still be yellow and the others orange.
    p.user.click("Go").moveTo("LabelQuit").moveTo(h.over).moveAt(20, 20).then([&] {
        DialogQuit* d = dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->LabelAnnulla.ForeColor, h.annulla);
        EXPECT_EQ(d->LabelRestart.ForeColor, h.restart);
        EXPECT_EQ(d->LabelQuit.ForeColor, h.quit);
        EXPECT_EQ(d->Label1.ForeColor, Rgb(0, 0, 0)); // shadows stay black
    });
    p.user.click("LabelAnnulla").click("Close");
    p.app.showModal(menu);
}

INSTANTIATE_TEST_SUITE_P(Choices, DialogQuitHover,
                         ::testing::Values(Hover{"LabelAnnulla", Giallo, Arancio, Arancio},
                                           Hover{"LabelRestart", Arancio, Giallo, Arancio},
                                           Hover{"LabelQuit", Arancio, Arancio, Giallo}),
                         [](const auto& info) { return std::string(info.param.over); });

TEST_F(DialogQuitTest, AnnullaReturnsWithTornaMenuClearAndTheMusicPlaying) {
    p.writeSound("intro.wav", 500);
    p.sound.play("intro.wav", SoundMode::Loop);
    bool after = false;
    menu.onGo = [&] {
        // Starts true so the test can see Annulla clear it.
        modulo.TornaMenu = true; // left over from an earlier "Menu Principale"
        modulo.ApriDialogQuit();
        after = true;
        EXPECT_FALSE(modulo.TornaMenu);
    };
    p.user.click("Go").click("LabelAnnulla").click("Close");
    p.app.showModal(menu);
    EXPECT_TRUE(after);
    // The loop started before the dialog opened still plays after cancelling.
    EXPECT_EQ(p.sound.looping(), "intro.wav");
    EXPECT_TRUE(p.display.inGameDisplay());
}

TEST_F(DialogQuitTest, MenuPrincipaleSetsTornaMenuAndCloses) {
    bool torna = false;
    menu.onGo = [&] {
        modulo.ApriDialogQuit();
        torna = modulo.TornaMenu;
    };
    // After Menu Principale the dialog has closed and the menu is on top again.
    p.user.click("Go").click("LabelRestart").then([&] { EXPECT_EQ(p.app.topScreen(), &menu); });
    p.user.click("Close");
    p.app.showModal(menu);
    EXPECT_TRUE(torna);
}

TEST_F(DialogQuitTest, EscInsideTheDialogDoesNothing) {
    menu.onGo = [&] { modulo.ApriDialogQuit(); };
    p.user.click("Go").key(SDLK_ESCAPE).then([&] { EXPECT_NE(dialog(), nullptr); });
    p.user.click("LabelAnnulla").click("Close");
    p.app.showModal(menu);
    // Escape must not reach the menu underneath, where the probe would log it as "Menu key 27".
    EXPECT_EQ(std::count(log.begin(), log.end(), "Menu key 27"), 0);
}

TEST_F(DialogQuitTest, EsciDalGiocoUnwindsTwoModalLevelsAndGivesTheDesktopBack) {
    p.writeSound("riepilogo.wav", 500);
    ProbeScreen board(p.app, "Board", log);
    ProbeScreen summary(p.app, "Summary", log);
    // An animation ticking every 25 that the board enables once it opens the summary.
    board.Ticker.Interval = 25; // an animation that must not run after the end
    menu.onGo = [&] {
        p.app.showModal(board);
        log.push_back("menu went on");
    };
    board.onGo = [&] {
        board.Ticker.Enabled = true;
        p.app.showModal(summary);
        log.push_back("board went on");
    };
    summary.onGo = [&] {
        p.sound.play("riepilogo.wav", SoundMode::Loop);
        modulo.ApriDialogQuit();
        log.push_back("summary went on");
    };
    // Menu opens board, board opens summary, summary opens the dialog: four screens deep. The log
    // is cleared so only what happens afterwards is checked.
    p.user.click("Go").click("Go").click("Go").then([&] {
        EXPECT_EQ(p.app.depth(), 4u);
        log.clear();
    });
    // Choosing quit throws `ExitGame` out through every nested `showModal`, up to the outermost
    // one.
    p.user.after(100).click("LabelQuit");
    EXPECT_THROW(p.app.showModal(menu), ExitGame);

    // Only the board's animation ran while the dialog was up (in the last pending events);
    // no screen's code ran once the choice was made.
    log.erase(std::remove(log.begin(), log.end(), "Board tick"), log.end());
    // No "went on" entries: none of the `onGo` handlers resumed after its own `showModal` call.
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(p.app.depth(), 0u);
    // Leaving the game display hides the window. The looping sound is stopped, and "stop" is the
    // last sound request.
    EXPECT_FALSE(p.display.inGameDisplay());
    EXPECT_FALSE(SDL_GetWindowFlags(p.display.window()) & SDL_WINDOW_SHOWN);
    EXPECT_EQ(p.sound.looping(), "");
    EXPECT_EQ(p.sound.requests().back(), "stop");
}

TEST_F(DialogQuitTest, ShowsItsChoicesOverTheMenuBackground) {
    // Drawn for the people who look at it: build/screenshots/DialogQuit.png.
    menu.onGo = [&] { modulo.ApriDialogQuit(); };
    const std::filesystem::path shots = QUIRZO_SCREENSHOT_DIR;
    std::filesystem::create_directories(shots);
    // The picture shows the dialog with Restart under the mouse, so one caption is yellow.
    p.user.click("Go").moveTo("LabelRestart").then([&] {
        p.app.screenshot(shots / "DialogQuit.png");
    });
    p.user.click("LabelAnnulla").click("Close");
    p.app.showModal(menu);
    EXPECT_TRUE(std::filesystem::file_size(shots / "DialogQuit.png") > 0);
}

// Without the menu background picture, opening the dialog throws `MissingFile`. No bank or load is
// needed to see it.
TEST(DialogQuitWithoutArtwork, AMissingBackgroundIsAnError) {
    TestPlatform p;
    std::filesystem::remove(p.folder / "Immagini/Schermi/sfondo_menu.jpg");
    GameModule modulo(p.app);
    EXPECT_THROW(modulo.ApriDialogQuit(), MissingFile);
}

} // namespace
} // namespace quirzo::testing
