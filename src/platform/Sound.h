#pragma once

#include "platform/Clock.h"
#include "platform/SdlHandles.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quirzo {

/// How a sound is played.
enum class SoundMode {
    Wait,  ///< the call returns when the sound has ended; no input is handled meanwhile
    Async, ///< the call returns at once
    Loop,  ///< plays over and over until stopped or until another sound starts
};

/// The game's sounds, on SDL2_mixer. One sound plays at a time: starting one ends the one
/// playing. The system beep is a short tone of its own that sounds over the music without
/// stopping it. Without an audio device, or for a missing file, the game stays silent and goes
/// on; each such fault is told once, in one line on stderr.
///
/// The audio device is opened by the first sound that needs it and given back by
/// `releaseIfSilent` when nothing plays: an open device keeps SDL's audio thread waking
/// dozens of times a second even in silence.
class Sound {
public:
    /// @p folder holds the wave files ("suoni" in the program folder). Waiting for a sound
    /// sleeps on @p clock for the sound's length.
    Sound(Clock& clock, std::filesystem::path folder);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    /// Plays the wave file @p name (e.g. "intro.wav") of the sound folder. A sound that is
    /// waited for takes its length even when it is not heard (muted, no device), so the game
    /// keeps its pace.
    void play(std::string_view name, SoundMode mode);
    /// Stops the sound that is playing, if any (the beep is not stopped).
    void stop();
    /// The system beep: 880 Hz for 120 ms.
    void beep();

    /// Muted, nothing is heard and the device stays closed. A loop that is still going when
    /// the sound comes back is heard again from its start.
    void setMuted(bool muted);
    bool muted() const { return muted_; }

    /// Keeps the device closed until `resume()`, so that opening it does not delay the first
    /// frame: a loop or a sound not waited for that starts meanwhile begins at `resume()`,
    /// a beep is dropped, a sound that is waited for opens the device at once.
    void hold();
    void resume();

    /// Closes the audio device when nothing is playing; the next sound opens it again.
    void releaseIfSilent();

    /// False once opening the device has failed (the game then plays silently).
    bool hasDevice() const { return state_ != Device::Unavailable; }
    bool deviceOpen() const { return state_ == Device::Open; }
    /// The sound started in `Loop` mode that nothing has stopped or replaced since; empty
    /// when there is none.
    const std::string& looping() const { return looping_; }
    /// Every request so far, for tests: "play intro.wav loop", "play cash.wav wait",
    /// "play tick.wav async", "stop", "beep".
    const std::vector<std::string>& requests() const { return requests_; }

private:
    enum class Device { Closed, Open, Unavailable };

    bool openDevice();
    void closeDevice();
    void start(std::string_view name, SoundMode mode);
    Mix_Chunk* chunk(std::string_view name);
    Millis lengthOf(const Mix_Chunk& chunk) const;
    Millis fileLength(std::string_view name);
    void warnOnce(const std::string& key, const std::string& line);

    Clock& clock_;
    std::filesystem::path folder_;
    Device state_ = Device::Closed;
    bool audioInitialised_ = false;
    bool muted_ = false;
    bool holding_ = false;
    int frequency_ = 0;
    int channels_ = 0;
    int bytesPerSample_ = 0;
    int bufferMs_ = 0;
    std::map<std::string, ChunkPtr, std::less<>> chunks_;
    std::map<std::string, Millis, std::less<>> fileLengths_;
    std::vector<Sint16> beepSamples_;
    ChunkPtr beep_;
    std::string looping_;
    /// A sound asked for while holding or muted, not waited for; started by resume().
    std::string pending_;
    SoundMode pendingMode_ = SoundMode::Async;
    std::vector<std::string> requests_;
    std::set<std::string> warned_;
};

} // namespace quirzo
