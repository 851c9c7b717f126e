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
} // namespace

Sound::Sound(Clock& clock, std::filesystem::path folder)
    : clock_(clock), folder_(std::move(folder)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        warnOnce("device", std::string("no audio (") + SDL_GetError() + "): playing silently");
        return;
    }
    // Asking for no changes makes SDL convert to the device, so the beep can be written in
    // one known format.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, BufferSamples, nullptr, 0) != 0) {
        warnOnce("device",
                 std::string("no audio device (") + Mix_GetError() + "): playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &channels_);
    bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
    bufferMs_ = BufferSamples * 1000 / std::max(1, frequency_);
    Mix_AllocateChannels(2);
    device_ = true;

    const int frames = frequency_ * 120 / 1000;
    beepSamples_.resize(static_cast<size_t>(frames * channels_));
    for (int i = 0; i < frames; ++i) {
        // A short fade at both ends keeps the tone from clicking.
        const double fade = std::min({1.0, i / 240.0, (frames - i) / 240.0});
        const double v = std::sin(2 * std::numbers::pi * 880.0 * i / frequency_) * fade * 0.35;
        for (int c = 0; c < channels_; ++c)
            beepSamples_[static_cast<size_t>(i * channels_ + c)] = static_cast<Sint16>(v * 32767);
    }
    beep_.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(beepSamples_.data()),
                                  static_cast<Uint32>(beepSamples_.size() * sizeof(Sint16))));
}

Sound::~Sound() {
    if (!device_) return;
    Mix_HaltChannel(-1);
    beep_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Sound::warnOnce(const std::string& key, const std::string& line) {
    if (warned_.insert(key).second) std::cerr << "quirzo: " << line << "\n";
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

void Sound::play(std::string_view name, SoundMode mode) {
    requests_.push_back("play " + std::string(name) + " " + modeName(mode));
    looping_ = mode == SoundMode::Loop ? std::string(name) : std::string();
    if (!device_) return;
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
    if (device_) Mix_HaltChannel(MusicChannel);
}

void Sound::beep() {
    requests_.push_back("beep");
    if (device_ && beep_) Mix_PlayChannel(BeepChannel, beep_.get(), 0);
}

} // namespace quirzo
