#pragma once

#include "platform/Clock.h"
#include "platform/InputEvent.h"

#include <SDL_rect.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace quirzo {

class Control;
class Display;
class EventSource;
class Fonts;
class Painter;
class Pictures;
class Screen;
class Sound;

/// The platform services the App runs on; the App owns none of them.
struct Platform {
    Display& display;
    Clock& clock;
    EventSource& events;
    Sound& sound;
    Pictures& pictures;
    Fonts& fonts;
};

/// The screens' event loop and its modal stack.
///
/// There is one loop body, `pumpOnce`: when nothing is pending it sleeps until the next input
/// or the next timer deadline (an idle screen with no timer running wakes for input only,
/// and with no sound playing the audio device is closed first, so no thread wakes);
/// then it activates the top screen if due, hands the input to the top screen, runs the
/// timers that are due (of every screen on the stack) and draws, only if something changed.
/// Every way of waiting is built on it:
///   showModal(screen)  shows a screen and runs the loop until the screen closes
///   runUntil(done)     runs the loop until @p done is true (the match's waits for the player)
///   doEvents()         handles what is pending, without waiting
///   Attendi(ms)        sleeps in 100 ms steps, handling what is pending after each
///   sleep(ms)          sleeps; input that comes meanwhile is kept and handled afterwards
/// A screen's code that ends the program throws `ExitGame`, which unwinds every loop.
class App {
public:
    explicit App(const Platform& platform);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Display& display() const { return display_; }
    Clock& clock() const { return clock_; }
    Sound& sound() const { return sound_; }
    Pictures& pictures() const { return pictures_; }
    Fonts& fonts() const { return fonts_; }

    /// Loads @p screen, shows it over the top screen and runs the loop until it is closed,
    /// then unloads it. The screen below is activated again from the loop afterwards.
    void showModal(Screen& screen);
    void pumpOnce();
    void doEvents();
    void runUntil(const std::function<bool()>& done);
    /// Waits @p milliseconds in 100 ms sleeps, handling pending events after each sleep; so
    /// 250 sleeps three times. Returns at once for 0 or less. Always true.
    bool Attendi(std::int16_t milliseconds);
    void sleep(Millis ms);

    /// The screen that gets input, or nullptr before any is shown.
    Screen* topScreen() const { return stack_.empty() ? nullptr : stack_.back(); }
    std::size_t depth() const { return stack_.size(); }
    /// The screen input goes to: the top one, or the highest one below it that is still
    /// open while a closed one waits to be taken off.
    Screen* inputScreen() const;
    /// The control named @p fullName on the screen input goes to, or nullptr.
    Control* findControl(std::string_view fullName) const;
    /// Centre of @p control on the canvas, in pixels.
    static SDL_Point centreOf(const Control& control);

    /// Asks for the screens to be drawn again at the next pass of the loop.
    void invalidate() { dirty_ = true; }
    /// Draws the screens as they stand into a 1024 x 768 PNG file.
    /// @throws std::runtime_error when it cannot be drawn or written
    void screenshot(const std::filesystem::path& file);
    /// Frames shown so far.
    int framesDrawn() const { return frames_; }
    /// Off, a frame is counted and everything that follows a frame happens, but nothing is
    /// painted: a headless run in fast-forward then costs no drawing. Screenshots still paint.
    bool paintFrames = true;

    /// What the window system's request to end the program does (closing the window, say).
    /// Unset, it leaves the game display and throws `ExitGame`.
    std::function<void()> onQuitRequest;
    /// Called after each frame is shown (the benchmark times the first one).
    std::function<void()> onFramePresented;

    /// Runs @p work once, right after the next frame has been shown: start-up work that can
    /// wait until the player sees the game. What it throws leaves the loop like any
    /// handler's error. The sound held back for the first frame starts then too.
    void afterNextFrame(std::function<void()> work);

    /// M on every screen, and Ctrl+M also where a text box takes the typing (there M types
    /// a letter), mutes all sound or brings it back.
    void toggleMute();
    /// Called with the new state after the player has muted or unmuted (to remember it).
    std::function<void(bool muted)> onMuteToggled;

private:
    std::optional<InputEvent> nextInput();
    bool hasWork();
    std::optional<Millis> nextDeadline() const;
    void handlePending();
    void activateTop();
    void dispatch(const InputEvent& e);
    void dispatchMouse(Screen& s, const InputEvent& e);
    void dispatchKey(Screen& s, int key);
    static bool isMuteKey(const Screen& s, const InputEvent& e);
    void dispatchText(Screen& s, std::string_view text);
    void fireDueTimers();
    void draw();
    void drawStack(Painter& painter);

    Display& display_;
    Clock& clock_;
    EventSource& events_;
    Sound& sound_;
    Pictures& pictures_;
    Fonts& fonts_;
    std::vector<Screen*> stack_;
    std::deque<InputEvent> inbox_;
    Control* pressed_ = nullptr;
    bool dirty_ = true;
    int frames_ = 0;
    std::vector<std::function<void()>> afterNextFrame_;
};

} // namespace quirzo
