#include "platform/ScriptedEventSource.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quirzo {

ScriptedEventSource::ScriptedEventSource(VirtualClock& clock)
    : clock_(clock), lastTaken_(clock.now()) {}

void ScriptedEventSource::add(Millis delay, Producer produce) {
    if (steps_.empty() && ready_.empty()) lastTaken_ = std::max(lastTaken_, clock_.now());
    steps_.push_back({delay, std::move(produce)});
}

void ScriptedEventSource::add(Millis delay, InputEvent event) {
    add(delay, [event] { return std::vector<InputEvent>{event}; });
}

std::optional<Millis> ScriptedEventSource::nextStepAt() const {
    if (steps_.empty()) return std::nullopt;
    return lastTaken_ + steps_.front().delay;
}

std::optional<InputEvent> ScriptedEventSource::poll() {
    // A step whose producer gives no events (a check run by the test) is taken at once, so the
    // next step can follow in the same poll.
    while (ready_.empty()) {
        const auto at = nextStepAt();
        if (!at || *at > clock_.now()) return std::nullopt;
        Producer produce = std::move(steps_.front().produce);
        steps_.pop_front();
        lastTaken_ = clock_.now();
        for (auto& e : produce())
            ready_.push_back(std::move(e));
    }
    InputEvent e = std::move(ready_.front());
    ready_.pop_front();
    return e;
}

void ScriptedEventSource::wait(std::optional<Millis> deadline) {
    waits_.push_back(deadline);
    if (!ready_.empty()) return;
    if (const auto at = nextStepAt()) {
        clock_.advanceTo(deadline ? std::min(*at, *deadline) : *at);
        return;
    }
    if (!deadline)
        throw std::runtime_error("the script has run out and the program waits for input "
                                 "with no timer pending: it would wait for ever");
    if (*deadline - lastTaken_ > idleLimit_)
        throw std::runtime_error("the script has run out and the program has kept waiting on "
                                 "its timers for " +
                                 std::to_string(idleLimit_) + " ms of virtual time");
    clock_.advanceTo(*deadline);
}

} // namespace quirzo
