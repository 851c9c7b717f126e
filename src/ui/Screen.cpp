#include "ui/Screen.h"

#include "ui/App.h"
#include "ui/Control.h"
#include "ui/Painter.h"

#include "platform/Display.h"

namespace quirzo {

Screen::Screen(App& app, std::string name)
    : app_(app), name_(std::move(name)), clientWidth_(PixelsToTwips(Display::CanvasWidth)),
      clientHeight_(PixelsToTwips(Display::CanvasHeight)) {}

Screen::~Screen() = default;

PictureRef Screen::LoadPicture(std::string_view name) {
    return app_.pictures().load(name);
}

Image& Screen::AddImage(std::string name) {
    created_.push_back(std::make_unique<Image>(this, std::move(name), TwipsRect{}));
    return *created_.back();
}

void Screen::SetClientSize(int widthTwips, int heightTwips) {
    clientWidth_ = widthTwips;
    clientHeight_ = heightTwips;
    propertyChanged();
}

bool Screen::fullScreen() const {
    return TwipsToPixels(clientWidth_) >= Display::CanvasWidth &&
           TwipsToPixels(clientHeight_) >= Display::CanvasHeight;
}

SDL_Point Screen::origin() const {
    if (fullScreen()) return {0, 0};
    return {(Display::CanvasWidth - TwipsToPixels(clientWidth_)) / 2,
            (Display::CanvasHeight - TwipsToPixels(clientHeight_)) / 2};
}

SDL_Rect Screen::pixelRect() const {
    const SDL_Point o = origin();
    return {o.x, o.y, TwipsToPixels(clientWidth_), TwipsToPixels(clientHeight_)};
}

void Screen::SetFocus(Control& control) {
    if (!control.takesFocus() || focus_ == &control) return;
    focus_ = &control;
    propertyChanged();
}

Control* Screen::find(std::string_view fullName) const {
    for (Control* c : controls_)
        if (c->fullName() == fullName) return c;
    return nullptr;
}

Control* Screen::controlAt(int x, int y) const {
    const SDL_Point p{x, y};
    const SDL_Rect client = pixelRect();
    if (!SDL_PointInRect(&p, &client)) return nullptr;
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        Control* c = *it;
        if (!c->Visible || !c->Enabled || !c->takesMouse()) continue;
        const SDL_Rect r = c->pixelRect(origin());
        if (SDL_PointInRect(&p, &r)) return c;
    }
    return nullptr;
}

void Screen::draw(Painter& painter) {
    const SDL_Rect client = pixelRect();
    SDL_RenderSetClipRect(painter.renderer(), &client);
    painter.fill(client, BackColor);
    if (const PictureRef& p = Picture) painter.texture(p->texture.get(), client);
    for (Control* c : controls_)
        if (c->Visible) c->draw(painter, origin());
    SDL_RenderSetClipRect(painter.renderer(), nullptr);
}

void Screen::propertyChanged() {
    app_.invalidate();
}

} // namespace quirzo
