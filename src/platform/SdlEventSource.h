#pragma once

#include "platform/Clock.h"
#include "platform/EventSource.h"

#include <SDL.h>

namespace quirzo {

/// Input from SDL's event queue. Mouse positions arrive already mapped onto the game's canvas
/// by the renderer; those that fall in the letterbox bars are dropped.
class SdlEventSource : public EventSource {
public:
    explicit SdlEventSource(const Clock& clock) : clock_(clock) {}

    std::optional<InputEvent> poll() override;
    /// Sleeps in SDL_WaitEventTimeout (or SDL_WaitEvent with no deadline).
    void wait(std::optional<Millis> deadline) override;

    /// The input an SDL event stands for, if any (exposed for the letterbox test).
    static std::optional<InputEvent> translate(const SDL_Event& event);

private:
    const Clock& clock_;
};

} // namespace quirzo
