// Benchmark of the screen toolkit: shows the quit dialog over the menu background, the way
// the game does, and prints the time from launch to the first frame that shows it, the CPU
// used while it then sits idle, and the peak memory. Run it with quit-dialog-bench.sh, which
// starts it under Xvfb and passes the launch time.
#include "shell/DialogQuit.h"
#include "shell/GameModule.h"

#include "platform/Display.h"
#include "platform/MissingFile.h"
#include "platform/ProgramFolder.h"
#include "ui/App.h"
#include "ui/ExitGame.h"
#include "ui/RealPlatform.h"
#include "ui/Timer.h"

#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>

namespace {

using namespace quirzo;

double nowNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1e9 + t.tv_nsec;
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec +
           u.ru_stime.tv_usec / 1e6;
}

/// The screen under the dialog; its timer ends the idle measure while the dialog is up.
class Under : public Screen {
public:
    Under(App& app, GameModule& modulo) : Screen(app, "Under"), modulo_(modulo) {
        BackColor = Rgb(0, 0, 0);
    }
    void Form_Activate() override { modulo_.ApriDialogQuit(); }
    Timer Idle{this, "Idle", 0, false};

private:
    GameModule& modulo_;
};

} // namespace

int main(int argc, char** argv) {
    double launched = nowNs();
    int idleSeconds = 10;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--launched-at-ns")
            launched = std::stod(argv[i + 1]);
        else if (arg == "--idle-seconds")
            idleSeconds = std::stoi(argv[i + 1]);
    }
    try {
        const auto folder = ProgramFolder();
        RealPlatform platform(folder, Display::Options{false});
        App& app = platform.app;
        GameModule modulo(app);
        modulo.Initialize();
        modulo.Load(folder);
        Under under(app, modulo);

        double firstFrameMs = -1;
        double cpuAtFirst = 0;
        int framesAtFirst = 0;
        app.onFramePresented = [&] {
            if (firstFrameMs >= 0 || !dynamic_cast<DialogQuit*>(app.topScreen())) return;
            firstFrameMs = (nowNs() - launched) / 1e6;
            cpuAtFirst = cpuSeconds();
            framesAtFirst = app.framesDrawn();
            under.Idle.Interval = idleSeconds * 1000;
            under.Idle.Enabled = true;
        };
        under.Idle.Tick = [&] {
            const double cpu = cpuSeconds() - cpuAtFirst;
            rusage u{};
            getrusage(RUSAGE_SELF, &u);
            std::printf("launch to first frame of the quit dialog: %.0f ms\n", firstFrameMs);
            std::printf(
                "idle CPU over %d s: %.3f s, %.3f %% of a core; frames drawn meanwhile: %d\n",
                idleSeconds, cpu, 100.0 * cpu / idleSeconds, app.framesDrawn() - framesAtFirst);
            std::printf("peak RSS: %.1f MiB\n", u.ru_maxrss / 1024.0);
            std::printf("audio: %s\n", platform.sound.deviceOpen() ? "device open"
                                       : platform.sound.hasDevice()
                                           ? "device closed while nothing plays"
                                           : "no device (silent)");
            std::fflush(stdout);
            modulo.EsciDalGioco();
        };
        app.showModal(under);
    } catch (const ExitGame&) {
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "quit_dialog_bench: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
