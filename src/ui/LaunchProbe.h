#pragma once

namespace quirzo {

class App;

/// For the launch benchmark: when QUIRZO_LAUNCH_PROBE holds the moment the program was
/// started (nanoseconds of the wall clock, as `date +%s%N` prints them), the program prints
/// "first frame: <ms> ms after launch" when it has shown the first frame of a screen, then
/// "start-up work done: <ms> ms after launch" when the work left for after that frame (opening the
/// question bank, the audio device) is done, and ends there, as "Esci dal Gioco" does. Without the
/// variable it does nothing.
void InstallLaunchProbe(App& app);

} // namespace quirzo
