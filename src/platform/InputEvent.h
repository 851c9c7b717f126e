#pragma once

#include <string>

namespace quirzo {

/// One piece of input as the screens see it. Mouse positions are pixels of the game's
/// 1024 x 768 canvas; keys are SDL key codes (Esc 27, Enter 13, Backspace 8 as in ASCII);
/// typed characters arrive as UTF-8 text.
struct InputEvent {
    enum class Kind {
        MouseMove,
        MouseDown, ///< left button
        MouseUp,   ///< left button
        Wheel,     ///< `wheel` > 0 away from the user (scroll up)
        Key,       ///< a key that types nothing (Esc, Enter, arrows, Backspace, ...)
        Text,      ///< typed characters
        Quit,      ///< the window system asks the program to end
        Redraw,    ///< the window's contents were lost (exposed, resized)
    };

    Kind kind = Kind::Redraw;
    int x = 0;
    int y = 0;
    int key = 0;
    int wheel = 0;
    std::string text;
    bool ctrl = false; ///< a Key pressed with Ctrl held

    static InputEvent mouse(Kind kind, int x, int y) { return {kind, x, y, 0, 0, {}}; }
    static InputEvent keyPress(int key, bool ctrl = false) {
        return {Kind::Key, 0, 0, key, 0, {}, ctrl};
    }
    static InputEvent typed(std::string utf8) { return {Kind::Text, 0, 0, 0, 0, std::move(utf8)}; }
    static InputEvent scroll(int x, int y, int wheel) { return {Kind::Wheel, x, y, 0, wheel, {}}; }
};

} // namespace quirzo
