#pragma once

#include "platform/Clock.h"
#include "platform/InputEvent.h"

#include <optional>

namespace quirzo {

/// Where input comes from: the window system, or a script in tests.
class EventSource {
public:
    virtual ~EventSource() = default;
    /// The next input that has arrived, without waiting; nothing when there is none.
    virtual std::optional<InputEvent> poll() = 0;
    /// Blocks until input may have arrived or the clock reaches @p deadline; with no deadline,
    /// until input arrives. Never spins.
    virtual void wait(std::optional<Millis> deadline) = 0;
};

} // namespace quirzo
