// The answer timer: the bar empties one unit a second with tick sounds down to 5 and alarms
// below, and the tick that finds it empty is a time-out; a choice stops it for good.
#include "QuestionScreenFixture.h"

namespace quirzo::testing {
namespace {

class AnswerTimer : public QuestionScreenTest, public ::testing::WithParamInterface<int> {
protected:
    /// The timer's sounds in the order they were asked for.
    std::vector<std::string> timerSounds() const {
        std::vector<std::string> sounds;
        for (const auto& r : p.sound.requests())
            if (r.find("tick") != std::string::npos || r.find("alert") != std::string::npos ||
                r.find("wc") != std::string::npos)
                sounds.push_back(r);
        return sounds;
    }
};

TEST_P(AnswerTimer, TicksThenAlarmsThenTimesOutOnTickTPlusOne) {
    const int T = GetParam();
    Bank({Domanda(1, 2, 1)});
    Player& anna = Match(3, static_cast<std::int16_t>(T));

    // The bar at half past each second that matters, while the player thinks.
    struct Reading {
        Millis at;
        int value;
    };
    const std::vector<Reading> readings = {{500, T},
                                           {1500, T - 1},
                                           {(T - 5) * 1000 + 500, 5},
                                           {(T - 4) * 1000 + 500, 4},
                                           {T * 1000 + 500, 0}};
    Millis last = 0;
    for (const Reading& r : readings) {
        p.user.after(r.at - last).then([&, r] {
            Dialog* d = dialog();
            ASSERT_NE(d, nullptr) << "closed before " << r.at << " ms";
            EXPECT_EQ(d->TimeBar.Value, r.value) << "at " << r.at << " ms";
            EXPECT_EQ(d->TimeBar.Max, T);
            EXPECT_EQ(anna.Risposta, -1);
        });
        last = r.at;
    }
    Dialog d(modulo);
    p.app.showModal(d);

    std::vector<std::string> want(static_cast<std::size_t>(T - 5), "play tick.wav async");
    want.insert(want.end(), 5, "play alert.wav async");
    want.push_back("play wc.wav wait");
    EXPECT_EQ(timerSounds(), want);
    EXPECT_EQ(anna.Risposta, 0);
    EXPECT_EQ(d.TimeBar.Value, 0);
    EXPECT_FALSE(d.Image1.Visible || d.Image2.Visible) << "a time-out shows no picture";
    // Only the time-up sound was waited for: no pause, closed at once after it.
    ASSERT_EQ(p.clock.sleeps().size(), 1u);
    EXPECT_GE(p.clock.sleeps()[0], TempoScadutoMs);
    EXPECT_EQ(p.clock.now(), (T + 1) * 1000 + p.clock.sleeps()[0]);
}

// 10 s is the least a match allows, 15 s the least the options offer, 30 s the default.
INSTANTIATE_TEST_SUITE_P(Seconds, AnswerTimer, ::testing::Values(10, 15, 30),
                         [](const auto& info) { return std::to_string(info.param) + "s"; });

TEST_F(AnswerTimer, AChoiceOnTheLastAlarmTickIsJudgedAndNoTimeOutFollows) {
    Bank({Domanda(1, 2, 1)});
    Player& anna = Match(3, 30);
    RightAnswerAt(1, 2);
    p.user.after(30500).then([&] { EXPECT_EQ(dialog()->TimeBar.Value, 0); });
    p.user.moveTo("ImgNodo(1)").click("ImgNodoON");
    Dialog d(modulo);
    p.app.showModal(d);
    EXPECT_EQ(anna.Risposta, 1);
    EXPECT_EQ(count("play applausi.wav wait"), 1);
    EXPECT_EQ(count("play wc.wav wait"), 0);
    EXPECT_GT(p.clock.now(), 31000) << "the feedback outlasted the tick that would time out";
    EXPECT_TRUE(d.Image2.Visible);
}

} // namespace
} // namespace quirzo::testing
