// The mute key on every screen, the text box that keeps M as a letter, and the idle loop
// that gives the audio device back.
#include "ProbeScreen.h"
#include "TestPlatform.h"

#include "ui/RealPlatform.h"
#include "ui/TextBox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace quirzo::testing {
namespace {

/// A screen whose text box has the focus, as on the names screen.
class Typing : public ProbeScreen {
public:
    Typing(App& app, std::vector<std::string>& log) : ProbeScreen(app, "Typing", log) {
        Text1.Text = "";
        Text1.MaxLength = 11;
    }
    TextBox Text1{this, "Text1", {7560, 2760, 4455, 870}};
};

struct KeyCase {
    const char* what;
    bool textBox;
    bool locked;
    bool ctrl;
    bool muted;
    const char* typed;
};

TEST(MuteKey, MutesEverywhereButLetsTheLetterTypeWhereAnEditableBoxHasTheFocus) {
    const KeyCase cases[] = {
        {"M, no text box", false, false, false, true, ""},
        {"Ctrl+M, no text box", false, false, true, true, ""},
        {"M in a text box", true, false, false, false, "m"},
        {"Ctrl+M in a text box", true, false, true, true, ""},
        {"M on a read-only box", true, true, false, true, ""},
    };
    for (const KeyCase& c : cases) {
        TestPlatform p;
        std::vector<std::string> log;
        ProbeScreen plain(p.app, "Plain", log);
        Typing typing(p.app, log);
        typing.Text1.Locked = c.locked;
        ProbeScreen& screen = c.textBox ? typing : plain;
        p.user.key(SDLK_m, c.ctrl);
        // The window system sends the letter typed by M, not by Ctrl+M.
        if (!c.ctrl) p.user.type("m");
        p.user.click("Close");
        p.app.showModal(screen);
        EXPECT_EQ(p.sound.muted(), c.muted) << c.what;
        EXPECT_EQ(typing.Text1.Text.get(), c.typed) << c.what;
    }
}

TEST(MuteKey, ASecondPressBringsTheLoopBackAndEachChangeIsReported) {
    TestPlatform p;
    p.writeSound("intro.wav", 300);
    std::vector<std::string> log;
    ProbeScreen screen(p.app, "Menu", log);
    std::vector<bool> reported;
    p.app.onMuteToggled = [&](bool muted) { reported.push_back(muted); };
    screen.onGo = [&] { p.sound.play("intro.wav", SoundMode::Loop); };
    p.user.click("Go")
        .key(SDLK_m)
        .then([&] { EXPECT_FALSE(p.sound.deviceOpen()); })
        .key(SDLK_m)
        .then([&] {
            EXPECT_TRUE(p.sound.deviceOpen());
            EXPECT_TRUE(Mix_Playing(0));
        })
        .click("Close");
    p.app.showModal(screen);
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
    EXPECT_EQ(log, (std::vector<std::string>{"Menu load", "Menu activate", "Menu unload"}))
        << "the mute key reached the screen";
}

TEST(MuteKey, TheChoiceIsRememberedForTheNextRunInThePlayersFolder) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "quirzo-config-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const fs::path config = pattern;
    const char* was = std::getenv("XDG_CONFIG_HOME");
    const std::string kept = was ? was : "";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const fs::path program = config / "programma";
    fs::create_directories(program);

    std::vector<bool> mutedAtStart;
    for (int run = 0; run < 3; ++run) {
        RealPlatform game(program, Display::Options{true});
        mutedAtStart.push_back(game.sound.muted());
        game.app.toggleMute();
    }
    EXPECT_EQ(mutedAtStart, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(fs::exists(config / "quirzo" / "settings.ini"));
    EXPECT_FALSE(fs::exists(program / "settings.ini")) << "written into the program folder";

    // A damaged file starts the game with its sound.
    std::ofstream(config / "quirzo" / "settings.ini", std::ios::trunc) << "mute=\xff\n";
    EXPECT_FALSE(RealPlatform(program, Display::Options{true}).sound.muted());

    was ? setenv("XDG_CONFIG_HOME", kept.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(config);
}

TEST(IdleLoop, GivesTheSilentDeviceBackUnlessATimerIsDueSoon) {
    struct Case {
        const char* what;
        int timerMs; // 0: no timer running
        bool open;
    };
    const Case cases[] = {
        {"no timer", 0, false},
        {"a timer in 5 s", 5000, false},
        {"a timer ticking every second", 1000, true},
    };
    for (const Case& c : cases) {
        TestPlatform p;
        p.writeSound("tick.wav", 100);
        std::vector<std::string> log;
        ProbeScreen screen(p.app, "Board", log);
        screen.onGo = [&] {
            p.sound.play("tick.wav", SoundMode::Loop);
            p.sound.stop();
            if (c.timerMs > 0) {
                screen.Ticker.Interval = c.timerMs;
                screen.Ticker.Enabled = true;
            }
        };
        bool open = false;
        p.user.click("Go").after(500).then([&] { open = p.sound.deviceOpen(); }).click("Close");
        p.app.showModal(screen);
        EXPECT_EQ(open, c.open) << c.what;
    }
}

TEST(IdleLoop, KeepsTheDeviceWhileASoundPlays) {
    TestPlatform p;
    p.writeSound("riepilogo.wav", 300);
    std::vector<std::string> log;
    ProbeScreen screen(p.app, "Summary", log);
    screen.onGo = [&] { p.sound.play("riepilogo.wav", SoundMode::Loop); };
    bool open = false;
    p.user.click("Go").after(500).then([&] { open = p.sound.deviceOpen(); }).click("Close");
    p.app.showModal(screen);
    EXPECT_TRUE(open);
}

TEST(FirstFrame, WorkLeftForItRunsOnceAfterItAndTheHeldSoundStartsThen) {
    TestPlatform p;
    p.writeSound("intro.wav", 300);
    p.sound.hold();
    std::vector<std::string> log;
    ProbeScreen screen(p.app, "Menu", log);
    bool openAtFirstFrame = true;
    p.app.onFramePresented = [&] {
        if (p.app.framesDrawn() == 1) openAtFirstFrame = p.sound.deviceOpen();
    };
    std::vector<int> runAtFrames;
    p.app.afterNextFrame([&] { runAtFrames.push_back(p.app.framesDrawn()); });
    screen.onGo = [&] { screen.Go.Caption = screen.Go.Caption.get() + "!"; };
    // As the menu starts its music, before anything is drawn.
    p.sound.play("intro.wav", SoundMode::Loop);
    p.user.click("Go").after(100).click("Go").after(100).click("Close");
    p.app.showModal(screen);
    EXPECT_FALSE(openAtFirstFrame);
    EXPECT_EQ(runAtFrames, std::vector<int>{1});
    EXPECT_GE(p.app.framesDrawn(), 2);
    EXPECT_TRUE(p.sound.deviceOpen());
}

TEST(FirstFrame, AnErrorOfTheWorkLeftForItLeavesTheLoop) {
    TestPlatform p;
    std::vector<std::string> log;
    ProbeScreen screen(p.app, "Menu", log);
    p.app.afterNextFrame([] { throw std::runtime_error("the bank cannot be opened"); });
    EXPECT_THROW(p.app.showModal(screen), std::runtime_error);
    EXPECT_EQ(p.app.depth(), 0u);
}

} // namespace
} // namespace quirzo::testing
