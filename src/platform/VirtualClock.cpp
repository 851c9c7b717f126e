#include "platform/VirtualClock.h"

namespace quirzo {

void VirtualClock::sleep(Millis ms) {
    sleeps_.push_back(ms);
    if (ms > 0) now_ += ms;
}

void VirtualClock::advanceTo(Millis t) {
    if (t > now_) now_ = t;
}

} // namespace quirzo
