#pragma once

#include "platform/Clock.h"

#include <vector>

namespace quirzo {

/// A clock that stands still until slept on or moved on; for tests.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(Millis start = 0) : now_(start) {}

    Millis now() const override { return now_; }
    /// Moves the time on by @p ms and records the sleep.
    void sleep(Millis ms) override;
    /// Moves the time on to @p t (never back); not recorded as a sleep. This is how waiting
    /// for the next input or timer passes in tests.
    void advanceTo(Millis t);

    /// Every blocking sleep asked for so far, in order (sleeps of 0 or less included).
    const std::vector<Millis>& sleeps() const { return sleeps_; }

private:
    Millis now_;
    std::vector<Millis> sleeps_;
};

} // namespace quirzo
