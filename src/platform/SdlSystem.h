#pragma once

#include <string_view>

namespace quirzo {

/// SDL with its picture and font libraries, initialised for as long as this object lives.
/// Only one may exist at a time; everything else of the platform layer needs one.
/// Audio is opened separately by `Sound`, so that a machine without sound still plays.
///
/// SDL falls back on its off-screen video drivers when no window system answers; a game
/// started there would run unseen. They are taken only when asked for by name, in
/// @p videoDriver (the tests) or in the SDL_VIDEODRIVER environment variable (the tools
/// that take screenshots); the environment variable wins.
class SdlSystem {
public:
    /// @throws NoDisplay when there is no window system, or only an off-screen driver
    ///         nobody asked for
    /// @throws std::runtime_error when pictures or fonts cannot be initialised
    explicit SdlSystem(std::string_view videoDriver = {});
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    /// Whether a game may run on the video driver @p driver when @p requested names the
    /// driver asked for (a name or a comma-separated list; null or empty when none was).
    static bool DriverAllowed(std::string_view driver, const char* requested);
};

} // namespace quirzo
