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
class Sound {
public:
    /// @p folder holds the wave files ("suoni" in the program folder). Waiting for a sound
    /// sleeps on @p clock for the sound's length.
    Sound(Clock& clock, std::filesystem::path folder);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    /// Plays the wave file @p name (e.g. "intro.wav") of the sound folder.
    void play(std::string_view name, SoundMode mode);
    /// Stops the sound that is playing, if any (the beep is not stopped).
    void stop();
    /// The system beep: 880 Hz for 120 ms.
    void beep();

    bool hasDevice() const { return device_; }
    /// The sound started in `Loop` mode that nothing has stopped or replaced since; empty
    /// when there is none.
    const std::string& looping() const { return looping_; }
    /// Every request so far, for tests: "play intro.wav loop", "play cash.wav wait",
    /// "play tick.wav async", "stop", "beep".
    const std::vector<std::string>& requests() const { return requests_; }

private:
    Mix_Chunk* chunk(std::string_view name);
    Millis lengthOf(const Mix_Chunk& chunk) const;
    void warnOnce(const std::string& key, const std::string& line);

    Clock& clock_;
    std::filesystem::path folder_;
    bool device_ = false;
    int frequency_ = 0;
    int channels_ = 0;
    int bytesPerSample_ = 0;
    int bufferMs_ = 0;
    std::map<std::string, ChunkPtr, std::less<>> chunks_;
    std::vector<Sint16> beepSamples_;
    ChunkPtr beep_;
    std::string looping_;
    std::vector<std::string> requests_;
    std::set<std::string> warned_;
};

} // namespace quirzo
