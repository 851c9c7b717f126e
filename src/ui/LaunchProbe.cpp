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
    app.onFramePresented = [&app, launchedNs] {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const double ms = (now.tv_sec * 1e9 + now.tv_nsec - launchedNs) / 1e6;
        std::printf("first frame: %.1f ms after launch\n", ms);
        std::fflush(stdout);
        app.display().leaveGameDisplay();
        throw ExitGame{};
    };
}

} // namespace quirzo
