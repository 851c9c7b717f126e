#pragma once

#include "platform/Clock.h"

#include <chrono>

namespace quirzo {

/// The monotonic wall clock; `sleep` really sleeps.
class RealClock : public Clock {
public:
    RealClock();
    Millis now() const override;
    void sleep(Millis ms) override;

private:
    std::chrono::steady_clock::time_point start_;
};

} // namespace quirzo
