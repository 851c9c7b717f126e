#include "ui/TextLayout.h"

#include <algorithm>
#include <stdexcept>

namespace quirzo {

int TextWidth(TTF_Font* font, std::string_view text) {
    if (text.empty()) return 0;
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h);
    return w;
}

namespace {

void wrapParagraph(TTF_Font* font, std::string_view para, int width,
                   std::vector<std::string>& lines) {
    std::string line;
    std::size_t at = 0;
    while (at <= para.size()) {
        std::size_t space = para.find(' ', at);
        if (space == std::string_view::npos) space = para.size();
        const std::string_view word = para.substr(at, space - at);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (!line.empty() && TextWidth(font, candidate) > width) {
            lines.push_back(line);
            line = std::string(word);
        } else {
            line = std::move(candidate);
        }
        at = space + 1;
    }
    lines.push_back(line);
}

} // namespace

std::vector<std::string> WrapLines(TTF_Font* font, std::string_view text, int width, bool wrap) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (true) {
        std::size_t end = text.find('\n', at);
        std::string_view para = text.substr(at, end == std::string_view::npos ? end : end - at);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (wrap)
            wrapParagraph(font, para, width, lines);
        else
            lines.emplace_back(para);
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    return lines;
}

namespace {

bool fits(TTF_Font* face, const std::vector<std::string>& lines, int width, int height) {
    const int rows = std::max(1, height / std::max(1, TTF_FontLineSkip(face)));
    if (static_cast<int>(lines.size()) > rows) return false;
    return std::all_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return TextWidth(face, l) <= width; });
}

int widest(TTF_Font* face, const std::vector<std::string>& lines) {
    int w = 0;
    for (const auto& l : lines)
        w = std::max(w, TextWidth(face, l));
    return w;
}

} // namespace

FittedText FitText(Fonts& fonts, const TextFont& font, std::string_view text, int width, int height,
                   bool wrap) {
    const auto layout = [&](const TextFont& f) {
        FittedText t{f, fonts.get(f), {}};
        t.lines = WrapLines(t.face, text, width, wrap);
        return t;
    };
    FittedText fitted = layout(font);
    if (fits(fitted.face, fitted.lines, width, height)) return fitted;

    // Sizes go in whole pixels. For a caption of one row the search starts where its widest
    // line would just fit, so a caption a little too wide takes two or three tries; a text of
    // several rows starts one pixel down. Then it climbs while the next size still fits, or
    // goes down until one does.
    const int nominal = Fonts::pixels(font.size);
    const int smallest = std::max(1, nominal / 2);
    const auto atPixels = [&](int px) {
        TextFont f = font;
        f.size = px * 3.0 / 4.0;
        return layout(f);
    };
    const bool oneRow = !wrap || height < 2 * TTF_FontLineSkip(fitted.face);
    const int need = oneRow ? widest(fitted.face, WrapLines(fitted.face, text, width, false)) : 0;
    int px = need > width ? nominal * width / need : nominal - 1;
    px = std::clamp(px, smallest, nominal - 1);
    fitted = atPixels(px);
    if (fits(fitted.face, fitted.lines, width, height)) {
        while (px + 1 < nominal) {
            FittedText larger = atPixels(px + 1);
            if (!fits(larger.face, larger.lines, width, height)) break;
            fitted = std::move(larger);
            ++px;
        }
        return fitted;
    }
    while (px > smallest) {
        fitted = atPixels(--px);
        if (fits(fitted.face, fitted.lines, width, height)) break;
    }
    return fitted;
}

int LinesHeight(TTF_Font* font, std::size_t count) {
    if (count == 0) return 0;
    return static_cast<int>(count - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font);
}

SurfacePtr RenderLines(TTF_Font* font, const std::vector<std::string>& lines, int width, int height,
                       Colour colour, Alignment alignment, const Colour* background, int firstLine,
                       int indent) {
    SurfacePtr box(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                  SDL_PIXELFORMAT_ARGB8888));
    if (!box) throw std::runtime_error(std::string("cannot draw text: ") + SDL_GetError());
    if (background)
        SDL_FillRect(box.get(), nullptr,
                     SDL_MapRGBA(box->format, background->r, background->g, background->b, 255));
    else
        SDL_FillRect(box.get(), nullptr, SDL_MapRGBA(box->format, 0, 0, 0, 0));

    const int skip = TTF_FontLineSkip(font);
    const SDL_Color fg{colour.r, colour.g, colour.b, 255};
    int y = 0;
    for (std::size_t i = static_cast<std::size_t>(std::max(0, firstLine));
         i < lines.size() && y < height; ++i, y += skip) {
        if (lines[i].empty()) continue;
        SurfacePtr text(TTF_RenderUTF8_Blended(font, lines[i].c_str(), fg));
        if (!text) continue;
        int x = indent;
        if (alignment == Alignment::Center) x = (width - text->w) / 2;
        if (alignment == Alignment::Right) x = width - text->w - indent;
        // Onto a transparent box the glyphs are copied with their own alpha; blending them
        // would darken their edges.
        SDL_SetSurfaceBlendMode(text.get(), background ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_Rect dst{x, y, text->w, text->h};
        SDL_BlitSurface(text.get(), nullptr, box.get(), &dst);
    }
    return box;
}

} // namespace quirzo
