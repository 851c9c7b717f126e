#include "platform/RealClock.h"

#include <thread>

namespace quirzo {

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

Millis RealClock::now() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start_)
        .count();
}

void RealClock::sleep(Millis ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace quirzo
