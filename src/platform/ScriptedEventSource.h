#pragma once

#include "platform/EventSource.h"
#include "platform/VirtualClock.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace quirzo {

/// Input written in advance by a test, played against a virtual clock. The script is a list
/// of steps; each step comes a given delay after the previous one was taken, and produces its
/// events only when it is taken, so it can look at the screens as they are by then (to click a
/// control by its name, say). Waiting moves the virtual clock on to the next step or to the
/// deadline.
class ScriptedEventSource : public EventSource {
public:
    using Producer = std::function<std::vector<InputEvent>()>;

    explicit ScriptedEventSource(VirtualClock& clock);

    /// Adds a step @p delay ms after the previous step (or after now, for the first one).
    void add(Millis delay, Producer produce);
    void add(Millis delay, InputEvent event);

    /// True when every step has been taken and handed out.
    bool finished() const { return steps_.empty() && ready_.empty(); }
    /// The deadlines every `wait` was given, in order (none = wait for input only).
    const std::vector<std::optional<Millis>>& waits() const { return waits_; }
    /// How long, in virtual time, the script lets the program wait on timers alone once the
    /// script has run out, before it calls it a hang (default 10 minutes).
    void setIdleLimit(Millis ms) { idleLimit_ = ms; }

    std::optional<InputEvent> poll() override;
    /// @throws std::runtime_error when the script has run out and the program waits for input
    /// that will never come
    void wait(std::optional<Millis> deadline) override;

private:
    struct Step {
        Millis delay;
        Producer produce;
    };
    std::optional<Millis> nextStepAt() const;

    VirtualClock& clock_;
    std::deque<Step> steps_;
    std::deque<InputEvent> ready_;
    Millis lastTaken_;
    Millis idleLimit_ = 10 * 60 * 1000;
    std::vector<std::optional<Millis>> waits_;
};

} // namespace quirzo
