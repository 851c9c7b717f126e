#pragma once

#include <signal.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace quirzo {

/// SIGINT (Ctrl-C) and SIGTERM (the desktop ending the session, `kill`) as a request to end
/// the game. The object blocks both signals in the thread that makes it, and so in every
/// thread started after it (make it before SDL and the sound start theirs), and waits for
/// them in a thread of its own. The first signal is a request the event loop takes as the
/// window system's "quit": the game leaves as "Esci dal Gioco" does. A second one ends the
/// process at once, for a game that does not get round to leaving. Programs the game starts
/// get the signals unblocked. One at a time.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// Whether a signal has asked the game to end since the last call.
    bool takeRequest() { return requested_.exchange(false); }
    /// What to call, from the signal thread, when a request comes: a wake-up for an event
    /// loop asleep in SDL. Set it to nullptr before what it calls goes away.
    void onRequest(std::function<void()> wake);

private:
    void watch();

    sigset_t signals_{};
    sigset_t previous_{};
    std::atomic<bool> requested_{false};
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::function<void()> wake_;
    std::thread thread_;
};

} // namespace quirzo
