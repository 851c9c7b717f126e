#pragma once

#include "ui/Colour.h"
#include "ui/Image.h"
#include "ui/Property.h"

#include "platform/Pictures.h"

#include <SDL_rect.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quirzo {

class App;
class Control;
class Painter;
class Timer;

/// One window of the game. A screen is a class whose controls are its members, declared
/// bottom first, each with its name and its place in twips from the layout table:
///
///     class DialogQuit : public Screen {
///         Label Label1{this, "Label1", {4680, 5880, 5895, 975}};   // shadow, under
///         Label LabelAnnulla{this, "LabelAnnulla", {4560, 5760, 5895, 975}};
///         ...
///     };
///
/// The constructor gives the controls their design values and handlers. `App::showModal`
/// then runs `Form_Load`, shows the screen over the one below and runs its events until it
/// is closed with `Unload`; then `Form_Unload` runs and `showModal` returns to the opener.
/// A screen smaller than 1024 x 768 stands centred over the screen below.
class Screen : public PropertyOwner {
public:
    Screen(App& app, std::string name);
    virtual ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    /// Background colour, and a background picture stretched over the whole screen.
    Property<Colour> BackColor{this, SystemColour::ButtonFace};
    Property<PictureRef> Picture{this};
    /// The screen sees a key before the control with the focus does (and may cancel it by
    /// setting it to 0). Without it, keys go to the screen only when no control has focus.
    bool KeyPreview = false;

    // Events; the defaults do nothing.
    virtual void Form_Load() {}
    /// When the screen first shows, and again when a screen shown over it has closed; it
    /// runs from the event loop, after the code that opened or closed that screen has gone on.
    virtual void Form_Activate() {}
    /// A key: its character code (Esc 27, Enter 13, Backspace 8, or the character typed).
    virtual void Form_KeyPress(int& KeyAscii) { (void)KeyAscii; }
    virtual void Form_MouseMove() {}
    virtual void Form_Click() {}
    virtual void Form_Unload() {}

    /// Closes the screen: the `showModal` that shows it returns once the running handler
    /// has finished. Input that comes for it afterwards is dropped.
    void Unload() { closed_ = true; }
    bool closed() const { return closed_; }

    /// The picture file @p name of the program folder.
    /// @throws MissingFile when it is missing
    PictureRef LoadPicture(std::string_view name);
    /// Adds an image control at run time, above every other control; it belongs to the
    /// screen until the screen goes.
    Image& AddImage(std::string name);

    /// Client area in twips; a full screen unless made smaller.
    void SetClientSize(int widthTwips, int heightTwips);
    bool fullScreen() const;
    /// Top-left corner of the client area on the canvas, in pixels.
    SDL_Point origin() const;
    SDL_Rect pixelRect() const;

    Control* ActiveControl() const { return focus_; }
    void SetFocus(Control& control);

    App& app() const { return app_; }
    const std::string& name() const { return name_; }
    /// The control named @p fullName ("LabelQuit", "LabelScore(2)"), or nullptr.
    Control* find(std::string_view fullName) const;
    /// The topmost visible, enabled control under the canvas pixel (@p x, @p y), or nullptr.
    Control* controlAt(int x, int y) const;
    const std::vector<Control*>& controls() const { return controls_; }
    const std::vector<Timer*>& timers() const { return timers_; }

    void draw(Painter& painter);
    void propertyChanged() override;

private:
    friend class App;
    friend class Control;
    friend class Timer;
    void adopt(Control& control) { controls_.push_back(&control); }
    void adoptTimer(Timer& timer) { timers_.push_back(&timer); }

    App& app_;
    std::string name_;
    int clientWidth_;
    int clientHeight_;
    bool closed_ = false;
    bool activationDue_ = false;
    Control* focus_ = nullptr;
    std::vector<Control*> controls_;
    std::vector<Timer*> timers_;
    std::vector<std::unique_ptr<Image>> created_;
};

} // namespace quirzo
