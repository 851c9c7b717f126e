/*
 * Turns one seeded Mersenne Twister into random input. One draw picks the kind of event, further
 * draws pick its target or content, and `delay` spaces events out. The same seed and the same
 * screens give the same sequence of input.
 */
#include "RandomInput.h"

#include "ui/App.h"
#include "ui/Control.h"
#include "ui/Screen.h"

#include <array>
#include <string>
#include <vector>

namespace quirzo::testing {

namespace {
const std::array<const char*, 14> Testi{"a",           "Z",
                                        "è",           "ò",
                                        "ß",           "€",
                                        "😀",           "'",
                                        "\"",          "'; drop table TopTen; --",
                                        " ",           "Giocatoreconunnomelunghissimo",
                                        "àèìòù ÀÈÌÒÙ", "日本"};
const std::array<int, 12> Tasti{
    27, 13, 8, 9, 127, 0x4000004F, 0x40000050, 0x40000051, 0x40000052, 0x4000004B, 0x4000004E, 32};
} // namespace

std::vector<InputEvent> RandomInput::next() {
    using K = InputEvent::Kind;
    // Out of 100: 0–69 is a mouse event, 70–84 a key, 85–96 typed text, and 97–99 a window event.
    const int kind = tra(0, 99);
    if (kind < 70) {
        int x = tra(-40, 1064);
        int y = tra(-40, 808);
        Screen* s = app_.inputScreen();
        // Three times in four, the event aims at the centre of a visible control, jittered by up
        // to 4 pixels each way. If the screen shows no visible control, the random point stands.
        if (s && caso(0.75)) {
            std::vector<Control*> visible;
            for (Control* c : s->controls())
                if (c->Visible) visible.push_back(c);
            if (!visible.empty()) {
                const SDL_Point c = App::centreOf(*visible[static_cast<std::size_t>(
                    tra(0, static_cast<int>(visible.size()) - 1))]);
                x = c.x + tra(-4, 4);
                y = c.y + tra(-4, 4);
            }
        }
        // Six outcomes, two of which make a full click, so a third of mouse events are clicks.
        switch (tra(0, 5)) {
        case 0:
            return {InputEvent::scroll(x, y, tra(-3, 3))};
        case 1:
            return {InputEvent::mouse(K::MouseDown, x, y)};
        case 2:
            return {InputEvent::mouse(K::MouseUp, x, y)};
        case 3:
            return {InputEvent::mouse(K::MouseMove, x, y)};
        default:
            return {InputEvent::mouse(K::MouseMove, x, y), InputEvent::mouse(K::MouseDown, x, y),
                    InputEvent::mouse(K::MouseUp, x, y)};
        }
    }
    if (kind < 85) return {InputEvent::keyPress(Tasti[static_cast<std::size_t>(tra(0, 11))])};
    if (kind < 97) return {InputEvent::typed(Testi[static_cast<std::size_t>(tra(0, 13))])};
    // The window system: contents lost now and then, very rarely a request to end.
    if (kind < 99 || !caso(0.2)) return {InputEvent{}};
    return {InputEvent{K::Quit, 0, 0, 0, 0, {}}};
}

int RandomInput::delay() {
    // 2% of delays are 2 to 40 seconds, long enough for timers to expire; the rest are 0 to 400
    // ms.
    if (caso(0.02)) return tra(2000, 40000);
    return tra(0, 400);
}

} // namespace quirzo::testing
