#include "ui/ScriptedUser.h"

#include "ui/App.h"
#include "ui/Control.h"
#include "ui/Screen.h"

#include <stdexcept>

namespace quirzo {

using K = InputEvent::Kind;

ScriptedUser& ScriptedUser::after(Millis ms) {
    delay_ = ms;
    return *this;
}

void ScriptedUser::add(ScriptedEventSource::Producer produce) {
    events_.add(delay_, std::move(produce));
    delay_ = 0;
}

std::pair<int, int> ScriptedUser::centre(const std::string& name) const {
    Screen* top = app_.inputScreen();
    Control* c = app_.findControl(name);
    if (!c)
        throw std::runtime_error("no control named " + name + " on the screen in front" +
                                 (top ? " (" + top->name() + ")" : std::string()));
    if (!c->Visible) throw std::runtime_error("control " + name + " is hidden");
    const SDL_Point p = App::centreOf(*c);
    return {p.x, p.y};
}

ScriptedUser& ScriptedUser::moveTo(const std::string& control) {
    add([this, control] {
        auto [x, y] = centre(control);
        return std::vector<InputEvent>{InputEvent::mouse(K::MouseMove, x, y)};
    });
    return *this;
}

ScriptedUser& ScriptedUser::click(const std::string& control) {
    add([this, control] {
        auto [x, y] = centre(control);
        return std::vector<InputEvent>{InputEvent::mouse(K::MouseMove, x, y),
                                       InputEvent::mouse(K::MouseDown, x, y),
                                       InputEvent::mouse(K::MouseUp, x, y)};
    });
    return *this;
}

ScriptedUser& ScriptedUser::moveAt(int x, int y) {
    add([x, y] { return std::vector<InputEvent>{InputEvent::mouse(K::MouseMove, x, y)}; });
    return *this;
}

ScriptedUser& ScriptedUser::clickAt(int x, int y) {
    add([x, y] {
        return std::vector<InputEvent>{InputEvent::mouse(K::MouseMove, x, y),
                                       InputEvent::mouse(K::MouseDown, x, y),
                                       InputEvent::mouse(K::MouseUp, x, y)};
    });
    return *this;
}

ScriptedUser& ScriptedUser::key(int key, bool ctrl) {
    add([key, ctrl] { return std::vector<InputEvent>{InputEvent::keyPress(key, ctrl)}; });
    return *this;
}

ScriptedUser& ScriptedUser::type(const std::string& text) {
    add([text] { return std::vector<InputEvent>{InputEvent::typed(text)}; });
    return *this;
}

ScriptedUser& ScriptedUser::wheel(const std::string& control, int steps) {
    add([this, control, steps] {
        auto [x, y] = centre(control);
        return std::vector<InputEvent>{InputEvent::scroll(x, y, steps)};
    });
    return *this;
}

ScriptedUser& ScriptedUser::then(std::function<void()> check) {
    add([check = std::move(check)] {
        check();
        return std::vector<InputEvent>{};
    });
    return *this;
}

} // namespace quirzo
