#include "ui/Control.h"

#include "ui/Screen.h"

namespace quirzo {

Control::Control(Screen* owner, std::string name, TwipsRect place, int index)
    : Left(this, place.Left), Top(this, place.Top), Width(this, place.Width),
      Height(this, place.Height), owner_(*owner), name_(std::move(name)), index_(index) {
    owner_.adopt(*this);
}

std::string Control::fullName() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::Move(int left, int top) {
    Left = left;
    Top = top;
}

void Control::Move(int left, int top, int width, int height) {
    Move(left, top);
    Width = width;
    Height = height;
}

SDL_Rect Control::pixelRect(SDL_Point origin) const {
    return ToPixels({Left, Top, Width, Height}, origin);
}

void Control::propertyChanged() {
    redraw();
}

void Control::redraw() {
    owner_.propertyChanged();
}

} // namespace quirzo
