#include "platform/SdlEventSource.h"

#include "platform/Display.h"

#include <algorithm>
#include <limits>

namespace quirzo {

namespace {

bool onCanvas(int x, int y) {
    return x >= 0 && y >= 0 && x < Display::CanvasWidth && y < Display::CanvasHeight;
}

std::optional<InputEvent> mouse(InputEvent::Kind kind, int x, int y) {
    if (!onCanvas(x, y)) return std::nullopt;
    return InputEvent::mouse(kind, x, y);
}

} // namespace

std::optional<InputEvent> SdlEventSource::translate(const SDL_Event& e) {
    using K = InputEvent::Kind;
    switch (e.type) {
    case SDL_MOUSEMOTION:
        return mouse(K::MouseMove, e.motion.x, e.motion.y);
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return mouse(K::MouseDown, e.button.x, e.button.y);
    case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return mouse(K::MouseUp, e.button.x, e.button.y);
    case SDL_MOUSEWHEEL: {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        const int dy = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        if (dy == 0) return std::nullopt;
        return InputEvent::scroll(x, y, dy);
    }
    case SDL_KEYDOWN:
        return InputEvent::keyPress(e.key.keysym.sym, (e.key.keysym.mod & KMOD_CTRL) != 0);
    case SDL_TEXTINPUT:
        return InputEvent::typed(e.text.text);
    case SDL_QUIT:
        return InputEvent{K::Quit, 0, 0, 0, 0, {}};
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
            return InputEvent{K::Redraw, 0, 0, 0, 0, {}};
        default:
            return std::nullopt;
        }
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        return InputEvent{K::Redraw, 0, 0, 0, 0, {}};
    default:
        return std::nullopt;
    }
}

SdlEventSource::SdlEventSource(const Clock& clock, QuitSignals* signals)
    : clock_(clock), signals_(signals) {
    // Dropped files carry text the receiver must free; the game takes none.
    for (Uint32 type : {SDL_DROPFILE, SDL_DROPTEXT, SDL_DROPBEGIN, SDL_DROPCOMPLETE})
        SDL_EventState(type, SDL_DISABLE);
    if (signals_) {
        // Any event wakes a loop asleep in SDL; this one means nothing and is dropped.
        signals_->onRequest([] {
            SDL_Event wake{};
            wake.type = SDL_USEREVENT;
            SDL_PushEvent(&wake);
        });
    }
}

SdlEventSource::~SdlEventSource() {
    if (signals_) signals_->onRequest(nullptr);
}

bool SdlEventSource::take(SDL_Event& event) {
    if (held_) {
        event = *held_;
        held_.reset();
        return true;
    }
    return SDL_PollEvent(&event) == 1;
}

std::optional<InputEvent> SdlEventSource::poll() {
    if (signals_ && signals_->takeRequest())
        return InputEvent{InputEvent::Kind::Quit, 0, 0, 0, 0, {}};
    SDL_Event e;
    while (take(e)) {
        if (auto input = translate(e)) return input;
    }
    return std::nullopt;
}

void SdlEventSource::wait(std::optional<Millis> deadline) {
    if (held_) return;
    SDL_Event e;
    int got = 0;
    if (!deadline) {
        got = SDL_WaitEvent(&e);
    } else {
        const Millis left = *deadline - clock_.now();
        if (left <= 0) return;
        const Millis capped = std::min<Millis>(left, std::numeric_limits<int>::max());
        got = SDL_WaitEventTimeout(&e, static_cast<int>(capped));
    }
    if (got == 1) held_ = e;
}

} // namespace quirzo
