// Waiting: Attendi's steps, blocking sleeps and sounds that keep input for later, timers that
// tick during waits, and an idle loop that sleeps without a deadline and draws only changes.
#include "ProbeScreen.h"
#include "TestPlatform.h"

#include "platform/Sound.h"

#include <gtest/gtest.h>

namespace quirzo::testing {
namespace {

class WaitTest : public ::testing::Test {
protected:
    TestPlatform p;
    std::vector<std::string> log;
    ProbeScreen screen{p.app, "A", log};
};

struct AttendiCase {
    int ms;
    std::vector<Millis> sleeps;
};

class AttendiSteps : public WaitTest, public ::testing::WithParamInterface<AttendiCase> {};

TEST_P(AttendiSteps, SleepsInWholeStepsOfAHundred) {
    const AttendiCase c = GetParam();
    EXPECT_TRUE(p.app.Attendi(static_cast<std::int16_t>(c.ms)));
    EXPECT_EQ(p.clock.sleeps(), c.sleeps);
}

INSTANTIATE_TEST_SUITE_P(Requests, AttendiSteps,
                         ::testing::Values(AttendiCase{0, {}}, AttendiCase{-5, {}},
                                           AttendiCase{100, {100}}, AttendiCase{101, {100, 100}},
                                           AttendiCase{250, {100, 100, 100}}),
                         [](const auto& info) {
                             const int ms = info.param.ms;
                             std::string name = ms < 0 ? "Minus" : "";
                             return name + std::to_string(ms < 0 ? -ms : ms) + "ms";
                         });

TEST_F(WaitTest, AttendiHandlesInputAfterEachSleep) {
    std::vector<Millis> handled;
    screen.onKey = [&](int&) { handled.push_back(p.clock.now()); };
    screen.onGo = [&] {
        p.app.Attendi(250);
        handled.push_back(-1); // Attendi returned
        screen.Unload();
    };
    // The keys come 50 ms into each of Attendi's three sleeps.
    p.user.click("Go")
        .after(50)
        .key(SDLK_ESCAPE)
        .after(100)
        .key(SDLK_ESCAPE)
        .after(100)
        .key(SDLK_ESCAPE);
    p.app.showModal(screen);
    EXPECT_EQ(handled, (std::vector<Millis>{100, 200, 300, -1}));
}

TEST_F(WaitTest, TimerTicksDuringAttendi) {
    std::vector<Millis> ticks;
    screen.Ticker.Interval = 300;
    screen.onTick = [&] { ticks.push_back(p.clock.now()); };
    screen.onGo = [&] {
        screen.Ticker.Enabled = true;
        p.app.Attendi(1000);
        screen.Unload();
    };
    p.user.click("Go");
    p.app.showModal(screen);
    EXPECT_EQ(ticks, (std::vector<Millis>{300, 600, 900}));
}

TEST_F(WaitTest, InputDuringABlockingSleepIsHandledAfterIt) {
    std::vector<std::string> order;
    screen.onGo = [&] {
        p.app.sleep(500);
        order.push_back("slept until " + std::to_string(p.clock.now()));
    };
    screen.onKey = [&](int&) {
        order.push_back("key at " + std::to_string(p.clock.now()));
        screen.Unload();
    };
    p.user.click("Go").after(200).key(SDLK_ESCAPE);
    p.app.showModal(screen);
    EXPECT_EQ(order, (std::vector<std::string>{"slept until 500", "key at 500"}));
}

TEST_F(WaitTest, InputDuringASoundPlayedToTheEndIsHandledAfterIt) {
    p.writeSound("cash.wav", 600);
    Millis keyAt = -1;
    screen.onGo = [&] { p.sound.play("cash.wav", SoundMode::Wait); };
    screen.onKey = [&](int&) {
        keyAt = p.clock.now();
        screen.Unload();
    };
    p.user.click("Go").after(100).key(SDLK_ESCAPE);
    p.app.showModal(screen);
    ASSERT_TRUE(p.sound.hasDevice());
    EXPECT_GE(keyAt, 600);
}

TEST_F(WaitTest, IdleLoopWaitsForInputOnlyAndDrawsOnlyWhatChanged) {
    int framesAfterFirst = 0;
    p.user.after(1000)
        .then([&] { framesAfterFirst = p.app.framesDrawn(); })
        .after(1000)
        .moveAt(600, 600) // over nothing: changes nothing
        .after(1000)
        .then([&] {
            EXPECT_EQ(p.app.framesDrawn(), framesAfterFirst);
            screen.Close.Caption = "Chiudi";
        })
        .after(1000)
        .then([&] { EXPECT_EQ(p.app.framesDrawn(), framesAfterFirst + 1); })
        .click("Close");
    p.app.showModal(screen);
    EXPECT_GE(framesAfterFirst, 1);
    for (const auto& deadline : p.events.waits())
        EXPECT_FALSE(deadline.has_value());
}

TEST_F(WaitTest, IdleLoopWithARunningTimerWaitsUntilItsTick) {
    screen.Ticker.Interval = 300;
    screen.Ticker.Enabled = true;
    screen.onTick = [&] { screen.Unload(); };
    p.app.showModal(screen);
    ASSERT_FALSE(p.events.waits().empty());
    EXPECT_EQ(p.events.waits().front(), std::optional<Millis>(300));
    EXPECT_EQ(p.clock.now(), 300);
}

TEST_F(WaitTest, RunUntilPumpsUntilTheConditionHolds) {
    bool chosen = false;
    screen.onKey = [&](int&) { chosen = true; };
    screen.onGo = [&] {
        p.app.runUntil([&] { return chosen; });
        screen.Unload();
    };
    p.user.click("Go").after(700).key(SDLK_ESCAPE);
    p.app.showModal(screen);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(p.clock.now(), 700);
    EXPECT_TRUE(p.clock.sleeps().empty()); // waited in the event source, never in a sleep
}

TEST_F(WaitTest, ATimerWhoseHandlerWaitsIsNotEnteredAgain) {
    int ticks = 0;
    screen.Ticker.Interval = 100;
    screen.onTick = [&] {
        if (++ticks == 1) p.app.Attendi(1000);
    };
    screen.onGo = [&] { screen.Ticker.Enabled = true; };
    p.user.click("Go").after(1150).click("Close");
    p.app.showModal(screen);
    // First tick at 100 waits until 1100; the next comes once the first has returned.
    EXPECT_EQ(ticks, 2);
}

} // namespace
} // namespace quirzo::testing
