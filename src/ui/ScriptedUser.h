#pragma once

#include "platform/ScriptedEventSource.h"

#include <functional>
#include <string>

namespace quirzo {

class App;

/// A player written in advance for tests: each action comes a given time after the previous
/// one was taken, on the virtual clock. Controls are found by name on whatever screen is on
/// top when the action is taken; an action on a control that is not there, or hidden, fails
/// the test with an exception.
///
///     user.click("LabelQuit");                         // at once
///     user.after(300).key(SDLK_ESCAPE).click("LabelAnnulla");
///     user.then([&] { EXPECT_EQ(app.depth(), 2u); });  // checks made while screens are open
class ScriptedUser {
public:
    ScriptedUser(App& app, ScriptedEventSource& events) : app_(app), events_(events) {}

    /// The next action comes @p ms after the previous one (default 0).
    ScriptedUser& after(Millis ms);
    ScriptedUser& moveTo(const std::string& control);
    /// Moves onto the control's centre, presses and releases the left button.
    ScriptedUser& click(const std::string& control);
    ScriptedUser& moveAt(int x, int y);
    ScriptedUser& clickAt(int x, int y);
    /// A key that types nothing (SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_LEFT, ...), or a letter's
    /// key without the text it types; @p ctrl holds Ctrl down.
    ScriptedUser& key(int key, bool ctrl = false);
    /// Typed text, as the window system delivers it (UTF-8).
    ScriptedUser& type(const std::string& text);
    ScriptedUser& wheel(const std::string& control, int steps);
    /// Runs @p check when its turn comes, while the program waits for input.
    ScriptedUser& then(std::function<void()> check);

private:
    void add(ScriptedEventSource::Producer produce);
    std::pair<int, int> centre(const std::string& control) const;

    App& app_;
    ScriptedEventSource& events_;
    Millis delay_ = 0;
};

} // namespace quirzo
