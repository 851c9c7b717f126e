// Idle wakeups after a sound: the program shows a screen, plays a short sound on it and then
// waits for input with nothing animating, the way a screen of the game waits for the player.
// idle-bench.sh counts, per thread, how often the process wakes meanwhile. The program prints
// "idle" once the sound has ended, then runs until the window system asks it to end (the
// script sends SIGTERM, which SDL turns into that request).
//
//   --paused-device  also opens an SDL audio device of its own and pauses it, to show that a
//                    paused device still wakes its thread (which is why the game closes it)
#include "platform/Display.h"
#include "platform/ProgramFolder.h"
#include "ui/App.h"
#include "ui/ExitGame.h"
#include "ui/RealPlatform.h"
#include "ui/Screen.h"
#include "ui/Timer.h"

#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

using namespace quirzo;

class Quiet : public Screen {
public:
    Quiet(App& app, bool pausedDevice) : Screen(app, "Quiet"), pausedDevice_(pausedDevice) {
        BackColor = Rgb(0, 0, 0);
        // Told once the sound has ended and the loop has had its chance to give the device
        // back; then the timer stops, and nothing is due any more.
        Settled.Tick = [this] {
            Settled.Enabled = false;
            if (pausedDevice_) openPausedDevice();
            std::printf("idle (the game's audio device %s%s)\n",
                        this->app().sound().deviceOpen() ? "open" : "closed",
                        own_ ? "; a paused device of the bench's own open" : "");
            std::fflush(stdout);
        };
    }
    ~Quiet() override {
        if (own_) SDL_CloseAudioDevice(own_);
    }
    void Form_Activate() override {
        app().sound().play("tick.wav", SoundMode::Async);
        Settled.Enabled = true;
    }
    Timer Settled{this, "Settled", 3000, false};

private:
    void openPausedDevice() {
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = [](void*, Uint8* out, int len) { SDL_memset(out, 0, len); };
        // SDL opens a device paused.
        own_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (own_ == 0) std::cerr << "idle_bench: no audio device: " << SDL_GetError() << "\n";
    }
    bool pausedDevice_;
    SDL_AudioDeviceID own_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    const bool pausedDevice = argc > 1 && std::string(argv[1]) == "--paused-device";
    try {
        const auto folder = ProgramFolder();
        RealPlatform platform(folder, Display::Options{false});
        platform.sound.setMuted(false);
        platform.app.onMuteToggled = nullptr;
        Quiet screen(platform.app, pausedDevice);
        platform.app.showModal(screen);
    } catch (const ExitGame&) {
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "idle_bench: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
