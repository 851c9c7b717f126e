#pragma once

#include "platform/Clock.h"
#include "platform/EventSource.h"
#include "platform/QuitSignals.h"

#include <SDL.h>

namespace quirzo {

/// Input from SDL's event queue. Mouse positions arrive already mapped onto the game's canvas
/// by the renderer; those that fall in the letterbox bars are dropped.
///
/// Waiting always takes the event that ends the wait out of the queue and keeps it for the
/// next `poll`. SDL 2.26 waiting without an event to fill (SDL_WaitEvent(nullptr)) leaves one
/// poll sentinel in the queue at each pass of its polling loop on drivers that cannot block
/// (offscreen, dummy): about a thousand a second, until the queue is full, a pending quit can
/// no longer be queued, and SIGTERM and Ctrl-C stop working.
class SdlEventSource : public EventSource {
public:
    /// With @p signals, a SIGINT or SIGTERM arrives as the window system's quit.
    explicit SdlEventSource(const Clock& clock, QuitSignals* signals = nullptr);
    ~SdlEventSource() override;
    SdlEventSource(const SdlEventSource&) = delete;
    SdlEventSource& operator=(const SdlEventSource&) = delete;

    std::optional<InputEvent> poll() override;
    /// Sleeps in SDL_WaitEventTimeout (or SDL_WaitEvent with no deadline).
    void wait(std::optional<Millis> deadline) override;

    /// The input an SDL event stands for, if any (exposed for the letterbox test).
    static std::optional<InputEvent> translate(const SDL_Event& event);

private:
    bool take(SDL_Event& event);

    const Clock& clock_;
    QuitSignals* signals_;
    std::optional<SDL_Event> held_;
};

} // namespace quirzo
