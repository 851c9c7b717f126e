#include "ui/App.h"

#include "ui/Control.h"
#include "ui/ExitGame.h"
#include "ui/Painter.h"
#include "ui/Screen.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"
#include "ui/Utf8.h"

#include "platform/Display.h"
#include "platform/EventSource.h"
#include "platform/Sound.h"

#include <SDL_image.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace quirzo {

namespace {
// An idle wait at least this long gives the audio device back when nothing plays: its thread
// wakes every few milliseconds even in silence. Shorter waits (the answer timer's ticks) keep
// it, so that each tick does not pay for opening it again.
constexpr Millis AudioLinger = 2000;
} // namespace

App::App(const Platform& p)
    : display_(p.display), clock_(p.clock), events_(p.events), sound_(p.sound),
      pictures_(p.pictures), fonts_(p.fonts) {}

App::~App() = default;

void App::showModal(Screen& screen) {
    if (std::find(stack_.begin(), stack_.end(), &screen) != stack_.end())
        throw std::logic_error("screen " + screen.name() + " is already shown");
    stack_.push_back(&screen);
    screen.closed_ = false;
    screen.activationDue_ = true;
    if (!screen.focus_) {
        for (Control* c : screen.controls_)
            if (c->takesFocus() && c->Visible && c->Enabled) {
                screen.focus_ = c;
                break;
            }
    }
    invalidate();

    // Taken off the stack however the loop ends; an ExitGame passing through must not run
    // any more screen code, so only a normal close unloads it and activates the one below.
    struct Pop {
        App& app;
        Screen& screen;
        ~Pop() {
            app.stack_.erase(std::remove(app.stack_.begin(), app.stack_.end(), &screen),
                             app.stack_.end());
            if (app.pressed_ && &app.pressed_->screen() == &screen) app.pressed_ = nullptr;
            app.invalidate();
        }
    } pop{*this, screen};

    screen.Form_Load();
    while (!screen.closed())
        pumpOnce();
    screen.Form_Unload();
    if (stack_.size() >= 2 && stack_.back() == &screen)
        stack_[stack_.size() - 2]->activationDue_ = true;
}

std::optional<InputEvent> App::nextInput() {
    // One at a time, so that input scripted in advance is looked at only once the input
    // before it has been handled.
    if (inbox_.empty()) return events_.poll();
    InputEvent e = std::move(inbox_.front());
    inbox_.pop_front();
    return e;
}

std::optional<Millis> App::nextDeadline() const {
    std::optional<Millis> next;
    for (Screen* s : stack_) {
        if (s->closed()) continue;
        for (Timer* t : s->timers())
            if (auto due = t->due(); due && !t->running() && (!next || *due < *next)) next = due;
    }
    return next;
}

bool App::hasWork() {
    if (inbox_.empty())
        if (auto e = events_.poll()) inbox_.push_back(std::move(*e));
    if (!inbox_.empty() || dirty_) return true;
    if (Screen* top = topScreen(); top && top->activationDue_ && !top->closed()) return true;
    const auto next = nextDeadline();
    return next && *next <= clock_.now();
}

void App::pumpOnce() {
    if (!hasWork()) {
        const auto deadline = nextDeadline();
        if (!deadline || *deadline - clock_.now() >= AudioLinger) sound_.releaseIfSilent();
        events_.wait(deadline);
    }
    handlePending();
}

void App::doEvents() {
    handlePending();
}

void App::runUntil(const std::function<bool()>& done) {
    while (!done())
        pumpOnce();
}

bool App::Attendi(std::int16_t milliseconds) {
    if (milliseconds <= 0) return true;
    int waited = 0;
    do {
        clock_.sleep(100);
        waited += 100;
        doEvents();
    } while (waited < milliseconds);
    return true;
}

void App::sleep(Millis ms) {
    clock_.sleep(ms);
}

void App::handlePending() {
    activateTop();
    // Once a handler closes the top screen, the input after it is left for the loop that
    // carries on when that screen's showModal has returned.
    Screen* top = topScreen();
    const bool topWasOpen = top && !top->closed();
    while (!(topWasOpen && top->closed())) {
        activateTop();
        auto e = nextInput();
        if (!e) break;
        dispatch(*e);
    }
    fireDueTimers();
    if (dirty_) draw();
}

void App::activateTop() {
    Screen* top = topScreen();
    if (!top || !top->activationDue_ || top->closed()) return;
    top->activationDue_ = false;
    top->Form_Activate();
}

void App::dispatch(const InputEvent& e) {
    using K = InputEvent::Kind;
    if (e.kind == K::Redraw) {
        invalidate();
        return;
    }
    if (e.kind == K::Quit) {
        if (onQuitRequest) onQuitRequest();
        display_.leaveGameDisplay();
        throw ExitGame{};
    }
    Screen* top = inputScreen();
    if (!top) return;
    switch (e.kind) {
    case K::Key:
        if (isMuteKey(*top, e))
            toggleMute();
        else
            dispatchKey(*top, e.key);
        break;
    case K::Text:
        dispatchText(*top, e.text);
        break;
    default:
        dispatchMouse(*top, e);
        break;
    }
}

void App::dispatchMouse(Screen& s, const InputEvent& e) {
    using K = InputEvent::Kind;
    Control* c = s.controlAt(e.x, e.y);
    const SDL_Rect client = s.pixelRect();
    const SDL_Point p{e.x, e.y};
    const bool onScreen = SDL_PointInRect(&p, &client);
    switch (e.kind) {
    case K::MouseMove:
        if (c) {
            if (c->MouseMove) c->MouseMove();
        } else if (onScreen) {
            s.Form_MouseMove();
        }
        break;
    case K::MouseDown:
        pressed_ = c;
        if (c) {
            if (c->takesFocus()) s.SetFocus(*c);
            const SDL_Rect r = c->pixelRect(s.origin());
            c->mouseDown(e.x - r.x, e.y - r.y);
        }
        break;
    case K::MouseUp: {
        Control* was = pressed_;
        pressed_ = nullptr;
        if (was) {
            was->mouseUp();
            if (was == c && c->Click) c->Click();
        } else if (!c && onScreen) {
            s.Form_Click();
        }
        break;
    }
    case K::Wheel:
        if (c) c->wheel(e.wheel);
        break;
    default:
        break;
    }
}

bool App::isMuteKey(const Screen& s, const InputEvent& e) {
    if (e.key != SDLK_m) return false;
    if (e.ctrl) return true;
    // Where the player is typing, M is a letter.
    const auto* box = dynamic_cast<const TextBox*>(s.ActiveControl());
    return !box || box->Locked;
}

void App::toggleMute() {
    sound_.setMuted(!sound_.muted());
    if (onMuteToggled) onMuteToggled(sound_.muted());
}

void App::dispatchKey(Screen& s, int key) {
    // Esc, Enter, Backspace and Tab are characters too; the other keys only move things in
    // the control with the focus.
    const bool character = key == 27 || key == 13 || key == 8 || key == 9;
    Control* focus = s.ActiveControl();
    if (character && (!focus || s.KeyPreview)) {
        int ascii = key;
        s.Form_KeyPress(ascii);
        if (ascii == 0 || s.closed() || s.ActiveControl() != focus) return;
    }
    if (focus) focus->keyDown(key);
}

void App::dispatchText(Screen& s, std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = at;
        int ascii = static_cast<int>(utf8::decode(text, at));
        Control* focus = s.ActiveControl();
        if (!focus || s.KeyPreview) {
            s.Form_KeyPress(ascii);
            if (inputScreen() != &s) return;
            if (ascii == 0 || s.ActiveControl() != focus) continue;
        }
        if (focus) focus->typed(text.substr(start, at - start));
    }
}

void App::fireDueTimers() {
    std::set<Timer*> fired;
    while (true) {
        Timer* next = nullptr;
        for (Screen* s : stack_) {
            if (s->closed()) continue;
            for (Timer* t : s->timers()) {
                auto due = t->due();
                if (!due || *due > clock_.now() || t->running() || fired.count(t)) continue;
                if (!next || *due < *next->due()) next = t;
            }
        }
        if (!next) return;
        fired.insert(next);
        next->fire(clock_.now());
    }
}

void App::drawStack(Painter& painter) {
    SDL_SetRenderDrawColor(painter.renderer(), 0, 0, 0, 255);
    SDL_RenderClear(painter.renderer());
    std::size_t base = 0;
    for (std::size_t i = 0; i < stack_.size(); ++i)
        if (stack_[i]->fullScreen()) base = i;
    for (std::size_t i = base; i < stack_.size(); ++i)
        stack_[i]->draw(painter);
}

void App::draw() {
    dirty_ = false;
    if (paintFrames) {
        Painter painter(display_.renderer(), fonts_);
        drawStack(painter);
        display_.present();
    }
    ++frames_;
    if (onFramePresented) onFramePresented();
    sound_.resume();
    auto work = std::move(afterNextFrame_);
    afterNextFrame_.clear();
    for (auto& w : work)
        w();
}

void App::afterNextFrame(std::function<void()> work) {
    afterNextFrame_.push_back(std::move(work));
}

void App::screenshot(const std::filesystem::path& file) {
    Painter painter(display_.renderer(), fonts_);
    SurfacePtr shot = display_.capture([&] { drawStack(painter); });
    if (IMG_SavePNG(shot.get(), file.string().c_str()) != 0)
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
}

Screen* App::inputScreen() const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
        if (!(*it)->closed()) return *it;
    return nullptr;
}

Control* App::findControl(std::string_view fullName) const {
    Screen* top = inputScreen();
    return top ? top->find(fullName) : nullptr;
}

SDL_Point App::centreOf(const Control& control) {
    const SDL_Rect r = control.pixelRect(control.screen().origin());
    return {r.x + r.w / 2, r.y + r.h / 2};
}

} // namespace quirzo
