#include "ui/Painter.h"

namespace quirzo {

void Painter::fill(const SDL_Rect& r, Colour c) const {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(renderer_, &r);
}

void Painter::outline(const SDL_Rect& r, Colour c) const {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderDrawRect(renderer_, &r);
}

void Painter::edge3d(const SDL_Rect& r, bool raised) const {
    using namespace SystemColour;
    const Colour outerLight = raised ? ButtonHighlight : ButtonShadow;
    const Colour outerDark = raised ? Rgb(64, 64, 64) : ButtonHighlight;
    const Colour innerLight = raised ? Rgb(232, 232, 232) : Rgb(64, 64, 64);
    const Colour innerDark = raised ? ButtonShadow : ButtonFace;
    const auto lines = [&](int inset, Colour light, Colour dark) {
        const int x0 = r.x + inset, y0 = r.y + inset;
        const int x1 = r.x + r.w - 1 - inset, y1 = r.y + r.h - 1 - inset;
        SDL_SetRenderDrawColor(renderer_, light.r, light.g, light.b, 255);
        SDL_RenderDrawLine(renderer_, x0, y0, x1, y0);
        SDL_RenderDrawLine(renderer_, x0, y0, x0, y1);
        SDL_SetRenderDrawColor(renderer_, dark.r, dark.g, dark.b, 255);
        SDL_RenderDrawLine(renderer_, x0, y1, x1, y1);
        SDL_RenderDrawLine(renderer_, x1, y0, x1, y1);
    };
    lines(0, outerLight, outerDark);
    lines(1, innerLight, innerDark);
}

void Painter::texture(SDL_Texture* t, const SDL_Rect& dst) const {
    if (t) SDL_RenderCopy(renderer_, t, nullptr, &dst);
}

TexturePtr Painter::upload(SDL_Surface* surface) const {
    TexturePtr t(SDL_CreateTextureFromSurface(renderer_, surface));
    if (t) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return t;
}

} // namespace quirzo
