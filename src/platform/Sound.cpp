#include "platform/Sound.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>

namespace quirzo {

namespace {
constexpr int MusicChannel = 0; // the one game sound at a time
constexpr int BeepChannel = 1;
constexpr int BufferSamples = 1024;
constexpr int Frequency = 44100;
constexpr int Channels = 2;

const char* modeName(SoundMode mode) {
    switch (mode) {
    case SoundMode::Wait:
        return "wait";
    case SoundMode::Async:
        return "async";
    case SoundMode::Loop:
        return "loop";
    }
    return "?";
}

/// Runs on the audio thread when a sound ends: an event of no meaning wakes the screens'
/// loop, which then gives the device back if nothing else plays.
void wakeTheLoop(int /*channel*/) {
    static const Uint32 type = SDL_RegisterEvents(1);
    if (type == static_cast<Uint32>(-1)) return;
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}
} // namespace

Sound::Sound(Clock& clock, std::filesystem::path folder)
    : clock_(clock), folder_(std::move(folder)) {}

Sound::~Sound() {
    closeDevice();
    beep_.reset();
    chunks_.clear();
    if (audioInitialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Sound::warnOnce(const std::string& key, const std::string& line) {
    if (warned_.insert(key).second) std::cerr << "quirzo: " << line << "\n";
}

bool Sound::openDevice() {
    if (state_ != Device::Closed) return state_ == Device::Open;
    if (!audioInitialised_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            warnOnce("device", std::string("no audio (") + SDL_GetError() + "): playing silently");
            state_ = Device::Unavailable;
            return false;
        }
        audioInitialised_ = true;
    }
    // Asking for no changes makes SDL convert to the device, so the beep can be written in
    // one known format, and the sounds already loaded stay valid when the device is opened
    // again.
    if (Mix_OpenAudioDevice(Frequency, AUDIO_S16SYS, Channels, BufferSamples, nullptr, 0) != 0) {
        warnOnce("device",
                 std::string("no audio device (") + Mix_GetError() + "): playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioInitialised_ = false;
        state_ = Device::Unavailable;
        return false;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &channels_);
    bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
    bufferMs_ = BufferSamples * 1000 / std::max(1, frequency_);
    Mix_AllocateChannels(2);
    Mix_ChannelFinished(wakeTheLoop);
    state_ = Device::Open;

    if (!beep_) {
        const int frames = frequency_ * 120 / 1000;
        beepSamples_.resize(static_cast<size_t>(frames * channels_));
        for (int i = 0; i < frames; ++i) {
            // A short fade at both ends keeps the tone from clicking.
            const double fade = std::min({1.0, i / 240.0, (frames - i) / 240.0});
            const double v = std::sin(2 * std::numbers::pi * 880.0 * i / frequency_) * fade * 0.35;
            for (int c = 0; c < channels_; ++c)
                beepSamples_[static_cast<size_t>(i * channels_ + c)] =
                    static_cast<Sint16>(v * 32767);
        }
        beep_.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(beepSamples_.data()),
                                      static_cast<Uint32>(beepSamples_.size() * sizeof(Sint16))));
    }
    return true;
}

void Sound::closeDevice() {
    if (state_ != Device::Open) return;
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    state_ = Device::Closed;
}

void Sound::releaseIfSilent() {
    if (state_ == Device::Open && Mix_Playing(-1) == 0) closeDevice();
}

Mix_Chunk* Sound::chunk(std::string_view name) {
    if (auto it = chunks_.find(name); it != chunks_.end()) return it->second.get();
    const std::filesystem::path path = folder_ / name;
    ChunkPtr loaded(Mix_LoadWAV(path.string().c_str()));
    if (!loaded) {
        warnOnce(std::string(name),
                 "cannot play sound " + path.string() + " (" + Mix_GetError() + "): silent");
        return nullptr;
    }
    return chunks_.emplace(std::string(name), std::move(loaded)).first->second.get();
}

Millis Sound::lengthOf(const Mix_Chunk& c) const {
    const long long bytesPerMs = 1LL * frequency_ * channels_ * bytesPerSample_ / 1000;
    return bytesPerMs > 0 ? static_cast<Millis>(c.alen / bytesPerMs) : 0;
}

Millis Sound::fileLength(std::string_view name) {
    if (auto it = fileLengths_.find(name); it != fileLengths_.end()) return it->second;
    // Read from the file itself, since no device may be open to load it for.
    const std::filesystem::path path = folder_ / name;
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    Millis length = 0;
    if (SDL_LoadWAV(path.string().c_str(), &spec, &data, &bytes)) {
        const long long bytesPerMs =
            1LL * spec.freq * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8) / 1000;
        if (bytesPerMs > 0) length = static_cast<Millis>(bytes / bytesPerMs);
        SDL_FreeWAV(data);
    } else {
        warnOnce(std::string(name),
                 "cannot play sound " + path.string() + " (" + SDL_GetError() + "): silent");
    }
    fileLengths_.emplace(std::string(name), length);
    return length;
}

void Sound::play(std::string_view name, SoundMode mode) {
    requests_.push_back("play " + std::string(name) + " " + modeName(mode));
    looping_ = mode == SoundMode::Loop ? std::string(name) : std::string();
    pending_.clear();
    if (muted_ || (holding_ && mode != SoundMode::Wait)) {
        // Starting a sound ends the one playing, heard or not.
        if (state_ == Device::Open) Mix_HaltChannel(MusicChannel);
        if (!muted_) {
            pending_ = std::string(name);
            pendingMode_ = mode;
        }
        if (mode == SoundMode::Wait)
            if (const Millis ms = fileLength(name); ms > 0) clock_.sleep(ms);
        return;
    }
    start(name, mode);
}

void Sound::start(std::string_view name, SoundMode mode) {
    if (!openDevice()) {
        if (mode == SoundMode::Wait)
            if (const Millis ms = fileLength(name); ms > 0) clock_.sleep(ms);
        return;
    }
    Mix_Chunk* c = chunk(name);
    if (!c) {
        Mix_HaltChannel(MusicChannel);
        return;
    }
    Mix_PlayChannel(MusicChannel, c, mode == SoundMode::Loop ? -1 : 0);
    if (mode == SoundMode::Wait) {
        // The clock's sleep stands for the length of the sound, plus the device's buffer so
        // its tail is heard before the game moves on.
        clock_.sleep(lengthOf(*c) + bufferMs_);
    }
}

void Sound::stop() {
    requests_.push_back("stop");
    looping_.clear();
    pending_.clear();
    if (state_ == Device::Open) Mix_HaltChannel(MusicChannel);
}

void Sound::beep() {
    requests_.push_back("beep");
    if (muted_ || holding_) return;
    if (openDevice() && beep_) Mix_PlayChannel(BeepChannel, beep_.get(), 0);
}

void Sound::setMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    if (muted_) {
        pending_.clear();
        closeDevice();
        return;
    }
    if (looping_.empty()) return;
    if (holding_) {
        pending_ = looping_;
        pendingMode_ = SoundMode::Loop;
    } else {
        start(std::string(looping_), SoundMode::Loop);
    }
}

void Sound::hold() {
    holding_ = true;
}

void Sound::resume() {
    if (!holding_) return;
    holding_ = false;
    if (pending_.empty()) return;
    const std::string name = std::move(pending_);
    pending_.clear();
    start(name, pendingMode_);
}

} // namespace quirzo
