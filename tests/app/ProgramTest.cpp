// The real program as a player meets it: started without a screen, stopped by the desktop,
// started with a file missing.
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <regex>
#include <thread>

namespace quirzo::testing {
namespace {

// Each start is given this long before it counts as stuck (a hang, not a slow start).
constexpr int Stuck = 15000;

TEST(Program, WithoutADisplayItSaysSoInOneLineAndExits) {
    GameProcess game;
    game.start({"SDL_AUDIODRIVER=dummy"}); // no DISPLAY, no WAYLAND_DISPLAY, no SDL_VIDEODRIVER
    const auto end = game.waitForEnd(Stuck);
    ASSERT_TRUE(end.ended) << "still running after " << end.ms << " ms";
    EXPECT_NE(end.exitCode, 0);
    EXPECT_EQ(end.signal, 0);
    const std::string told = game.errors();
    EXPECT_NE(told.find("quirzo: no display: DISPLAY is not set"), std::string::npos) << told;
    std::cout << "ended in " << end.ms << " ms\n";
}

TEST(Program, TheOffScreenDriverIsRefusedUnlessAskedFor) {
    GameProcess game;
    game.start({"SDL_AUDIODRIVER=dummy", "DISPLAY=:99999"});
    const auto end = game.waitForEnd(Stuck);
    ASSERT_TRUE(end.ended);
    EXPECT_NE(end.exitCode, 0);
    EXPECT_NE(game.errors().find("no display: cannot open a window on DISPLAY=:99999"),
              std::string::npos)
        << game.errors();
}

/// The largest number of events SDL held at once, from its report at the end.
int mostEventsQueued(const std::string& told) {
    static const std::regex line("Maximum events in-flight: ([0-9]+)");
    int most = -1;
    for (auto it = std::sregex_iterator(told.begin(), told.end(), line);
         it != std::sregex_iterator(); ++it)
        most = std::max(most, std::stoi((*it)[1]));
    return most;
}

class Signals : public ::testing::TestWithParam<int> {};

TEST_P(Signals, EndTheIdleGameCleanlyAndNothingPilesUpInTheEventQueue) {
    GameProcess game;
    // SDL's dummy driver cannot block in its waits, as its off-screen one cannot: the state
    // in which the queue used to fill with a thousand events a second.
    game.start({"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "SDL_EVENT_QUEUE_STATISTICS=1"});
    ASSERT_TRUE(game.waitUntilItHandlesSignals(Stuck)) << game.errors();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500)); // idle on its first screen
    ASSERT_TRUE(game.running()) << game.errors();
    game.signal(GetParam());
    const auto end = game.waitForEnd(Stuck);
    ASSERT_TRUE(end.ended) << "the signal was ignored";
    EXPECT_EQ(end.signal, 0) << "killed by the signal instead of leaving";
    EXPECT_EQ(end.exitCode, 0) << game.errors();
    const int most = mostEventsQueued(game.errors());
    EXPECT_GE(most, 0) << "SDL did not report its queue: " << game.errors();
    EXPECT_LE(most, 16);
}

INSTANTIATE_TEST_SUITE_P(TermAndInt, Signals, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

TEST(Program, AMissingPictureIsToldOnScreenUntilThePlayerLeaves) {
    GameProcess game({"Immagini/Schermi/jolly.gif"});
    game.start({"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    ASSERT_TRUE(game.waitUntilItHandlesSignals(Stuck)) << game.errors();
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    EXPECT_TRUE(game.running()) << "the message did not wait: " << game.errors();
    game.signal(SIGTERM);
    const auto end = game.waitForEnd(Stuck);
    ASSERT_TRUE(end.ended);
    EXPECT_EQ(end.exitCode, 1);
    EXPECT_NE(game.errors().find("Immagini/Schermi/jolly.gif (missing)"), std::string::npos)
        << game.errors();
}

} // namespace
} // namespace quirzo::testing
