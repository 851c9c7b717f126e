#pragma once

#include "ui/Control.h"

#include "platform/Clock.h"

#include <functional>
#include <optional>

namespace quirzo {

/// Runs its `Tick` handler every `Interval` ms while `Enabled` (an interval of 0 never
/// ticks). Enabling it, or changing the interval while it runs, starts the count afresh.
/// The timers of every screen on the modal stack tick, not only the top one's, as the
/// screens below still run their animations. A tick that comes late does not pile up: a
/// timer ticks at most once per pass of the event loop, and a handler that is still running
/// (waiting inside it, say) is not entered again.
class Timer : public Control {
public:
    /// Timers start enabled, as on the desktop's forms; give @p interval 0 or disable them
    /// for one that waits to be started.
    Timer(Screen* owner, std::string name, int interval = 0, bool enabled = true);

    Property<int> Interval{this};
    std::function<void()> Tick;

    bool takesMouse() const override { return false; }
    void draw(Painter&, SDL_Point) override {}
    void propertyChanged() override;

    /// When it ticks next; nothing while it is stopped.
    std::optional<Millis> due() const { return due_; }
    /// True while its handler runs; it has no deadline meanwhile.
    bool running() const { return running_; }
    /// Runs the handler if the tick is due at @p now; true when it ran.
    bool fire(Millis now);

private:
    Millis now() const;

    std::optional<Millis> due_;
    int scheduledInterval_ = 0;
    bool running_ = false;
};

} // namespace quirzo
