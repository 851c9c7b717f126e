// The sound's audio device: opened by the first sound that needs it, given back when nothing
// plays, held closed until the first frame, and left closed while the player has muted the
// game, which still keeps the pace of the sounds it waits for.
#include "TestPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace quirzo::testing {
namespace {

class SoundDeviceTest : public ::testing::Test {
protected:
    SoundDeviceTest() {
        p.writeSound("intro.wav", 300);
        p.writeSound("applausi.wav", 800);
    }
    TestPlatform p;
};

TEST_F(SoundDeviceTest, OpensForTheFirstSoundAndIsGivenBackOnlyWhenNothingPlays) {
    EXPECT_FALSE(p.sound.deviceOpen()) << "opened before any sound";
    p.sound.play("intro.wav", SoundMode::Loop);
    ASSERT_TRUE(p.sound.deviceOpen());
    p.sound.releaseIfSilent();
    EXPECT_TRUE(p.sound.deviceOpen()) << "closed under a playing loop";
    EXPECT_TRUE(Mix_Playing(0));

    p.sound.stop();
    p.sound.releaseIfSilent();
    EXPECT_FALSE(p.sound.deviceOpen());

    // The sounds loaded before stay good for the device opened again.
    p.sound.play("intro.wav", SoundMode::Loop);
    EXPECT_TRUE(p.sound.deviceOpen());
    EXPECT_TRUE(Mix_Playing(0));
    p.sound.beep();
    EXPECT_TRUE(Mix_Playing(1));
}

TEST_F(SoundDeviceTest, MutedNothingIsHeardButWaitedSoundsKeepTheirLength) {
    p.sound.play("intro.wav", SoundMode::Loop);
    p.sound.setMuted(true);
    EXPECT_FALSE(p.sound.deviceOpen()) << "muting leaves the device open";

    p.sound.play("applausi.wav", SoundMode::Wait);
    ASSERT_EQ(p.clock.sleeps().size(), 1u);
    EXPECT_GE(p.clock.sleeps()[0], 790);
    EXPECT_LE(p.clock.sleeps()[0], 810);
    p.sound.beep();
    p.sound.play("intro.wav", SoundMode::Loop);
    EXPECT_FALSE(p.sound.deviceOpen());
    EXPECT_EQ(p.sound.looping(), "intro.wav");

    // The loop still going is heard again when the sound comes back.
    p.sound.setMuted(false);
    EXPECT_TRUE(p.sound.deviceOpen());
    EXPECT_TRUE(Mix_Playing(0));
}

TEST_F(SoundDeviceTest, UnmutingAfterTheLoopWasStoppedPlaysNothing) {
    p.sound.setMuted(true);
    p.sound.play("intro.wav", SoundMode::Loop);
    p.sound.stop();
    p.sound.play("applausi.wav", SoundMode::Async);
    p.sound.setMuted(false);
    EXPECT_FALSE(p.sound.deviceOpen());
}

TEST(SoundHeld, UntilResumedTheLastSoundAskedForStartsThen) {
    struct Case {
        const char* what;
        void (*ask)(Sound&);
        bool playsAtResume;
    };
    const Case cases[] = {
        {"a loop", [](Sound& s) { s.play("intro.wav", SoundMode::Loop); }, true},
        {"a sound not waited for", [](Sound& s) { s.play("intro.wav", SoundMode::Async); }, true},
        {"a loop stopped before",
         [](Sound& s) {
             s.play("intro.wav", SoundMode::Loop);
             s.stop();
         },
         false},
        {"a beep", [](Sound& s) { s.beep(); }, false},
    };
    for (const Case& c : cases) {
        TestPlatform q;
        q.writeSound("intro.wav", 300);
        q.sound.hold();
        c.ask(q.sound);
        EXPECT_FALSE(q.sound.deviceOpen()) << c.what;
        q.sound.resume();
        EXPECT_EQ(q.sound.deviceOpen(), c.playsAtResume) << c.what;
        EXPECT_EQ(q.sound.deviceOpen() && Mix_Playing(0), c.playsAtResume) << c.what;
    }
}

TEST_F(SoundDeviceTest, ASoundWaitedForWhileHeldPlaysAtOnce) {
    p.sound.hold();
    p.sound.play("applausi.wav", SoundMode::Wait);
    EXPECT_TRUE(p.sound.deviceOpen());
    ASSERT_EQ(p.clock.sleeps().size(), 1u);
    EXPECT_GE(p.clock.sleeps()[0], 800);
}

/// The audio driver SDL is to use, for as long as this object lives.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* was = std::getenv("SDL_AUDIODRIVER")) was_ = was;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (was_)
            setenv("SDL_AUDIODRIVER", was_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::optional<std::string> was_;
};

TEST_F(SoundDeviceTest, WithoutADeviceTheGameIsSilentToldOnceAndKeepsItsPace) {
    AudioDriver none("no-such-driver");
    ::testing::internal::CaptureStderr();
    p.sound.play("applausi.wav", SoundMode::Wait);
    p.sound.play("intro.wav", SoundMode::Loop);
    p.sound.beep();
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(p.sound.hasDevice());
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    ASSERT_EQ(p.clock.sleeps().size(), 1u);
    EXPECT_GE(p.clock.sleeps()[0], 790);
}

} // namespace
} // namespace quirzo::testing
