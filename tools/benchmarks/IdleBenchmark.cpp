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
#include "ui/Timer.h"

#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

using namespace quirzo;

class Quiet : public Screen {
public:
    explicit Quiet(App& app) : Screen(app, "Quiet") {
        BackColor = Rgb(0, 0, 0);
        // Told once the sound has ended and the loop has had its chance to give the device
        // back; then the timer stops, and nothing is due any more.
        Settled.Tick = [this] {
            Settled.Enabled = false;
            std::printf("idle (audio device %s)\n",
                        this->app().sound().deviceOpen() ? "open" : "closed");
            std::fflush(stdout);
        };
    }
    void Form_Activate() override {
        app().sound().play("tick.wav", SoundMode::Async);
        Settled.Enabled = true;
    }
    Timer Settled{this, "Settled", 3000, false};
};

} // namespace

int main(int argc, char** argv) {
    const bool pausedDevice = argc > 1 && std::string(argv[1]) == "--paused-device";
    try {
        const auto folder = ProgramFolder();
        RealPlatform platform(folder, Display::Options{false});
        platform.sound.setMuted(false);
        platform.app.onMuteToggled = nullptr;
        SDL_AudioDeviceID own = 0;
        if (pausedDevice) SDL_InitSubSystem(SDL_INIT_AUDIO);
        if (pausedDevice) {
            SDL_AudioSpec want{};
            want.freq = 44100;
            want.format = AUDIO_S16SYS;
            want.channels = 2;
            want.samples = 1024;
            want.callback = [](void*, Uint8* out, int len) { SDL_memset(out, 0, len); };
            own = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
            if (own == 0) std::cerr << "idle_bench: no audio device: " << SDL_GetError() << "\n";
        }
        Quiet screen(platform.app);
        platform.app.showModal(screen);
        if (own) SDL_CloseAudioDevice(own);
    } catch (const ExitGame&) {
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "idle_bench: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
