#pragma once

#include <stdexcept>
#include <string>

namespace quirzo {

/// There is no screen to show the game on: no window system answers, or only SDL's
/// off-screen stand-ins do and nobody asked for them. Nothing can be shown to the player, so
/// the only report is the line on the command line.
class NoDisplay : public std::runtime_error {
public:
    explicit NoDisplay(const std::string& why) : std::runtime_error("no display: " + why) {}
};

} // namespace quirzo
