#pragma once

#include "ui/Colour.h"

#include "platform/Fonts.h"
#include "platform/SdlHandles.h"

namespace quirzo {

/// What the controls draw with: the renderer (in canvas pixels) and the fonts.
class Painter {
public:
    Painter(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

    SDL_Renderer* renderer() const { return renderer_; }
    Fonts& fonts() const { return fonts_; }

    void fill(const SDL_Rect& r, Colour c) const;
    /// A 1-pixel line of @p c around the inside of @p r.
    void outline(const SDL_Rect& r, Colour c) const;
    /// The classic two-pixel 3D edge of buttons (raised) and text boxes (sunken).
    void edge3d(const SDL_Rect& r, bool raised) const;
    void texture(SDL_Texture* t, const SDL_Rect& dst) const;
    /// Turns @p surface into a texture of this renderer.
    TexturePtr upload(SDL_Surface* surface) const;

private:
    SDL_Renderer* renderer_;
    Fonts& fonts_;
};

} // namespace quirzo
