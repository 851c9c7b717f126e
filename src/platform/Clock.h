#pragma once

#include <cstdint>

namespace quirzo {

/// Milliseconds, as the game counts all its time.
using Millis = std::int64_t;

/// Where every part of the game reads the time and sleeps. The real one follows the wall
/// clock; the virtual one (tests) only moves when told, so a whole match of timers and pauses
/// runs in no time.
class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since an arbitrary start; never goes back.
    virtual Millis now() const = 0;
    /// Blocks the thread for @p ms (nothing happens for ms <= 0).
    virtual void sleep(Millis ms) = 0;
};

} // namespace quirzo
