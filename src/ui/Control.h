#pragma once

#include "ui/Property.h"
#include "ui/Twips.h"

#include <SDL_rect.h>

#include <functional>
#include <string>

namespace quirzo {

class Painter;
class Screen;

/// What every control of a screen has: a name (with its index in a control array), a place
/// in twips, visibility, and click and mouse-move handlers. A control belongs to the screen
/// given at construction and stands above every control made before it on that screen, so a
/// screen's members are declared bottom first (a shadow label before its caption).
///
/// Handlers are plain functions set by the screen, named after control and event:
///     ImgStop.Click = [this] { ImgStop_Click(); };
class Control : public PropertyOwner {
public:
    Control(Screen* owner, std::string name, TwipsRect place, int index = -1);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Property<int> Left{this};
    Property<int> Top{this};
    Property<int> Width{this};
    Property<int> Height{this};
    Property<bool> Visible{this, true};
    Property<bool> Enabled{this, true};
    std::string Tag;

    std::function<void()> Click;
    std::function<void()> MouseMove;

    const std::string& name() const { return name_; }
    /// Index in its control array, -1 for a single control.
    int index() const { return index_; }
    /// The name a test finds it by: "LabelQuit", or "LabelScore(2)" in an array.
    std::string fullName() const;
    Screen& screen() const { return owner_; }

    void Move(int left, int top);
    void Move(int left, int top, int width, int height);
    /// Pixels of the canvas covered by the control when its screen stands at @p origin.
    SDL_Rect pixelRect(SDL_Point origin) const;

    /// Whether the mouse can land on it (timers and image lists cannot).
    virtual bool takesMouse() const { return true; }
    /// Whether it takes the keyboard focus (text boxes).
    virtual bool takesFocus() const { return false; }
    virtual void draw(Painter& painter, SDL_Point origin) = 0;

    // Input the App hands to the control under the mouse or holding the focus, in pixels of
    // the control's own box. The defaults do nothing.
    virtual void mouseDown(int /*x*/, int /*y*/) {}
    virtual void mouseUp() {}
    virtual void wheel(int /*steps*/) {}
    virtual void keyDown(int /*key*/) {}
    virtual void typed(std::string_view /*text*/) {}

    void propertyChanged() override;

protected:
    /// Asks the App to draw again without changing a property.
    void redraw();

private:
    Screen& owner_;
    std::string name_;
    int index_;
};

} // namespace quirzo
