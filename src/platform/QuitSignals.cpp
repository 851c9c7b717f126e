#include "platform/QuitSignals.h"

#include <SDL_hints.h>

#include <pthread.h>

#include <cstdlib>
#include <mutex>

namespace quirzo {

namespace {

std::atomic<bool> watching{false};
sigset_t watched;

/// A program the game starts (the browser, from the credits) must not inherit the blocked
/// signals: SDL starts it with fork and exec, so the child gets them back right after fork.
void unblockInChild() {
    if (watching) pthread_sigmask(SIG_UNBLOCK, &watched, nullptr);
}

} // namespace

QuitSignals::QuitSignals() {
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGINT);
    sigaddset(&signals_, SIGTERM);
    static std::once_flag registered;
    std::call_once(registered, [this] {
        watched = signals_;
        pthread_atfork(nullptr, nullptr, unblockInChild);
    });
    watching = true;
    pthread_sigmask(SIG_BLOCK, &signals_, &previous_);
    // SDL's own handlers would never run with the signals blocked; say so to SDL as well.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    thread_ = std::thread([this] { watch(); });
}

QuitSignals::~QuitSignals() {
    stopping_ = true;
    pthread_kill(thread_.native_handle(), SIGTERM);
    thread_.join();
    watching = false;
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

void QuitSignals::onRequest(std::function<void()> wake) {
    std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

void QuitSignals::watch() {
    int received = 0;
    while (true) {
        int signal = 0;
        if (sigwait(&signals_, &signal) != 0) continue;
        if (stopping_) return;
        if (++received >= 2) std::_Exit(128 + signal);
        requested_ = true;
        std::lock_guard lock(mutex_);
        if (wake_) wake_();
    }
}

} // namespace quirzo
