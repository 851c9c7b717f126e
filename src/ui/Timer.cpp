#include "ui/Timer.h"

#include "ui/App.h"
#include "ui/Screen.h"

namespace quirzo {

Timer::Timer(Screen* owner, std::string name, int interval, bool enabled)
    : Control(owner, std::move(name), {}) {
    owner->adoptTimer(*this);
    Enabled = enabled;
    Interval = interval;
    propertyChanged();
}

Millis Timer::now() const {
    return screen().app().clock().now();
}

void Timer::propertyChanged() {
    if (!Enabled || Interval <= 0) {
        due_.reset();
    } else if (!due_ || Interval != scheduledInterval_) {
        due_ = now() + Interval;
    }
    scheduledInterval_ = Interval;
}

bool Timer::fire(Millis t) {
    if (!due_ || *due_ > t || running_) return false;
    Millis next = *due_ + Interval;
    if (next <= t) next = t + Interval;
    due_ = next;
    running_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{running_};
    if (Tick) Tick();
    return true;
}

} // namespace quirzo
