#include "ui/LaunchProbe.h"

#include "platform/Display.h"
#include "ui/App.h"
#include "ui/ExitGame.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace quirzo {

void InstallLaunchProbe(App& app) {
    const char* value = std::getenv("QUIRZO_LAUNCH_PROBE");
    if (!value || !*value) return;
    char* end = nullptr;
    const double launchedNs = std::strtod(value, &end);
    if (*end != '\0' || launchedNs <= 0) {
        std::fprintf(stderr, "quirzo: QUIRZO_LAUNCH_PROBE must be nanoseconds since 1970\n");
        return;
    }
    const auto sinceLaunch = [launchedNs] {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        return (now.tv_sec * 1e9 + now.tv_nsec - launchedNs) / 1e6;
    };
    // The frames drawn while the window is made ready show no screen yet: the first one
    // that counts is the first that shows a screen.
    app.onFramePresented = [&app, sinceLaunch, told = false]() mutable {
        if (told || !app.topScreen()) return;
        told = true;
        std::printf("first frame: %.1f ms after launch\n", sinceLaunch());
        std::fflush(stdout);
        // Queued behind the start-up work left for after the first frame, so it tells when
        // the game would have shown its first frame had that work come before it.
        app.afterNextFrame([&app, sinceLaunch] {
            std::printf("start-up work done: %.1f ms after launch\n", sinceLaunch());
            std::fflush(stdout);
            app.display().leaveGameDisplay();
            throw ExitGame{};
        });
    };
}

} // namespace quirzo
