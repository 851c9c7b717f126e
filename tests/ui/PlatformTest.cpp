// The platform layer on its own: the display switch, letterboxed input, sound, fonts.
#include "CaseName.h"
#include "TestPlatform.h"

#include "platform/MissingFile.h"
#include "platform/QuitSignals.h"
#include "platform/ScreenXY.h"
#include "platform/SdlEventSource.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace quirzo::testing {
namespace {

/// A desktop of a chosen size, to see what ScreenXY asks of it.
class FakeDesktop : public GameDisplay {
public:
    explicit FakeDesktop(Size size) : size_(size) {}
    Size desktopSize() const override { return size_; }
    bool inGameDisplay() const override { return inGame; }
    void enterGameDisplay() override { inGame = true; }
    void leaveGameDisplay() override { inGame = false; }
    bool inGame = false;

private:
    Size size_;
};

class ScreenXYRoundTrip : public ::testing::TestWithParam<GameDisplay::Size> {};

TEST_P(ScreenXYRoundTrip, EnteringAndLeavingGivesTheDesktopBack) {
    const GameDisplay::Size desktop = GetParam();
    FakeDesktop d(desktop);
    ScreenXY schermo(d);
    schermo.CambiaRisoluzione(1024, 768);
    EXPECT_TRUE(d.inGame);
    EXPECT_EQ(schermo.OldX, desktop.width);
    EXPECT_EQ(schermo.OldY, desktop.height);
    schermo.CambiaRisoluzione(schermo.OldX, schermo.OldY);
    EXPECT_FALSE(d.inGame);
    EXPECT_EQ(schermo.OldX, 1024); // the size the game had, which nothing reads afterwards
    EXPECT_EQ(schermo.OldY, 768);
}

INSTANTIATE_TEST_SUITE_P(Desktops, ScreenXYRoundTrip,
                         ::testing::Values(GameDisplay::Size{1280, 1024},
                                           GameDisplay::Size{1024, 768},
                                           GameDisplay::Size{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST(ScreenXY, OtherSizesLeaveTheDisplayAlone) {
    FakeDesktop d({1280, 1024});
    ScreenXY schermo(d);
    schermo.CambiaRisoluzione(800, 600);
    EXPECT_FALSE(d.inGame);
    schermo.CambiaRisoluzione(1024, 768);
    schermo.CambiaRisoluzione(1024, 768);
    EXPECT_TRUE(d.inGame);
}

TEST(Display, TheGameDisplayCoversTheDesktopFullScreenAndLeavesItHidden) {
    SdlSystem sdl{"dummy"};
    Display display(Display::Options{false});
    const auto flags = [&] { return SDL_GetWindowFlags(display.window()); };
    EXPECT_TRUE(flags() & SDL_WINDOW_HIDDEN);
    display.enterGameDisplay();
    EXPECT_TRUE(flags() & SDL_WINDOW_SHOWN);
    EXPECT_EQ(flags() & SDL_WINDOW_FULLSCREEN_DESKTOP, SDL_WINDOW_FULLSCREEN_DESKTOP);
    display.leaveGameDisplay();
    EXPECT_FALSE(flags() & SDL_WINDOW_SHOWN);
    EXPECT_FALSE(flags() & SDL_WINDOW_FULLSCREEN);
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(display.renderer(), &w, &h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
}

TEST(SdlInput, ClicksInTheLetterboxBarsAreDropped) {
    SdlSystem sdl{"dummy"};
    // 1280 x 768: the canvas keeps its shape with 128-pixel bars left and right.
    Display display(Display::Options{true, 1280, 768});
    display.enterGameDisplay();
    const auto pushClick = [&](int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = SDL_GetWindowID(display.window());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    };
    VirtualClock clock;
    SdlEventSource events(clock);
    while (events.poll()) {
    }
    pushClick(50, 300);   // left bar
    pushClick(1230, 300); // right bar
    pushClick(640, 300);  // the canvas' centre column
    auto e = events.poll();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, InputEvent::Kind::MouseDown);
    EXPECT_EQ(e->x, 512);
    EXPECT_EQ(e->y, 300);
    EXPECT_FALSE(events.poll());
}

TEST(SdlInput, TheEventThatEndsAWaitIsTheNextOneTaken) {
    SdlSystem sdl{"dummy"};
    VirtualClock clock;
    SdlEventSource events(clock);
    while (events.poll()) {
    }
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    events.wait(std::nullopt);
    events.wait(clock.now() + 50); // a second wait must not swallow the one held
    auto e = events.poll();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, InputEvent::Kind::Key);
    EXPECT_EQ(e->key, 27);
    EXPECT_FALSE(events.poll());
}

struct Driver {
    const char* driver;
    const char* requested;
    bool allowed;
};

class VideoDrivers : public ::testing::TestWithParam<Driver> {};

TEST_P(VideoDrivers, TheOffScreenOnesOnlyWhenAskedForByName) {
    const Driver d = GetParam();
    EXPECT_EQ(SdlSystem::DriverAllowed(d.driver, d.requested), d.allowed)
        << d.driver << " asked for " << (d.requested ? d.requested : "nothing");
}

INSTANTIATE_TEST_SUITE_P(
    Table, VideoDrivers,
    ::testing::Values(Driver{"x11", nullptr, true}, Driver{"wayland", "", true},
                      Driver{"x11", "x11", true}, Driver{"offscreen", nullptr, false},
                      Driver{"offscreen", "", false}, Driver{"dummy", nullptr, false},
                      Driver{"dummy", "dummy", true}, Driver{"offscreen", "offscreen", true},
                      Driver{"offscreen", "x11,offscreen", true},
                      Driver{"offscreen", "dummy", false}, Driver{"dummy", "dummyx", false},
                      Driver{"", nullptr, false}),
    [](const auto& info) {
        const Driver& d = info.param;
        return CaseName(d.driver, "AskedFor", d.requested ? d.requested : "Nothing") +
               std::to_string(info.index);
    });

TEST(SdlInput, KeysAndTypedTextArriveAsTheScreensSeeThem) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    auto k = SdlEventSource::translate(key);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->kind, InputEvent::Kind::Key);
    EXPECT_EQ(k->key, 27);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "è", sizeof text.text.text);
    auto t = SdlEventSource::translate(text);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text, "è");
    SDL_Event right{};
    right.type = SDL_MOUSEBUTTONDOWN;
    right.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(SdlEventSource::translate(right));
}

class SoundTest : public ::testing::Test {
protected:
    TestPlatform p;
};

TEST_F(SoundTest, PlayAndWaitSleepsForTheSoundsLength) {
    p.writeSound("applausi.wav", 800);
    ASSERT_TRUE(p.sound.hasDevice());
    p.sound.play("applausi.wav", SoundMode::Wait);
    ASSERT_EQ(p.clock.sleeps().size(), 1u);
    EXPECT_GE(p.clock.sleeps()[0], 800);
    EXPECT_LT(p.clock.sleeps()[0], 900);
    p.sound.play("applausi.wav", SoundMode::Async);
    EXPECT_EQ(p.clock.sleeps().size(), 1u);
}

TEST_F(SoundTest, AMissingFileIsSilentToldOnceAndNotWaitedFor) {
    ::testing::internal::CaptureStderr();
    p.sound.play("wc.wav", SoundMode::Wait);
    p.sound.play("wc.wav", SoundMode::Wait);
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(p.clock.sleeps().empty());
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1);
    EXPECT_NE(told.find("wc.wav"), std::string::npos);
}

TEST_F(SoundTest, ANewSoundOrStopEndsTheLoopButTheBeepDoesNot) {
    p.writeSound("intro.wav", 300);
    p.writeSound("riepilogo.wav", 300);
    p.sound.play("intro.wav", SoundMode::Loop);
    p.sound.beep();
    EXPECT_EQ(p.sound.looping(), "intro.wav");
    EXPECT_TRUE(Mix_Playing(0));
    p.sound.play("riepilogo.wav", SoundMode::Loop);
    EXPECT_EQ(p.sound.looping(), "riepilogo.wav");
    p.sound.stop();
    EXPECT_EQ(p.sound.looping(), "");
    EXPECT_FALSE(Mix_Playing(0));
}

bool blocked(int signal) {
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    return sigismember(&mask, signal) == 1;
}

TEST(QuitSignals, AreTheGamesWhileItLivesButNotThoseOfTheProgramsItStarts) {
    ASSERT_FALSE(blocked(SIGTERM));
    {
        QuitSignals signals;
        EXPECT_TRUE(blocked(SIGTERM));
        EXPECT_TRUE(blocked(SIGINT));
        EXPECT_FALSE(signals.takeRequest());
        // A child started with fork, as SDL starts the browser, tells by its exit code.
        const pid_t child = fork();
        if (child == 0) _exit(blocked(SIGTERM) || blocked(SIGINT) ? 1 : 0);
        int status = -1;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child has them blocked";
    }
    EXPECT_FALSE(blocked(SIGTERM)) << "given back";
    EXPECT_FALSE(blocked(SIGINT));
}

TEST(Fonts, EveryFaceTheScreensNameOpensFromTheProgramFolder) {
    SdlSystem sdl{"dummy"};
    Fonts fonts(QUIRZO_TEST_FONTS_DIR);
    for (const char* face : {"Eight Track", "Arial", "MS Sans Serif", "Arial Black", "Tahoma"})
        for (bool bold : {false, true}) {
            TTF_Font* f = fonts.get({face, 14.25, bold});
            ASSERT_NE(f, nullptr) << face;
            EXPECT_EQ(fonts.get({face, 14.25, bold}), f) << "opened twice: " << face;
        }
    // The display face must write Italian.
    TTF_Font* eightTrack = fonts.get({"Eight Track", 48});
    for (Uint32 letter : {U'à', U'è', U'é', U'ì', U'ò', U'ù', U'È'})
        EXPECT_TRUE(TTF_GlyphIsProvided32(eightTrack, letter)) << letter;
    EXPECT_EQ(TTF_FontHeight(fonts.get({"Arial", 48})), TTF_FontHeight(fonts.get({"Arial", 48})));
    EXPECT_EQ(Fonts::pixels(48), 64);
    EXPECT_EQ(Fonts::pixels(8.25), 11);
    EXPECT_THROW(fonts.get({"Comic Sans", 12}), std::invalid_argument);
    Fonts nowhere("/nonexistent");
    EXPECT_THROW(nowhere.get({"Arial", 12}), MissingFile);
}

} // namespace
} // namespace quirzo::testing
