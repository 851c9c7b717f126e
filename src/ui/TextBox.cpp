#include "ui/TextBox.h"

#include "ui/App.h"
#include "ui/Painter.h"
#include "ui/Screen.h"
#include "ui/TextLayout.h"
#include "ui/Utf8.h"

#include <algorithm>

namespace quirzo {

bool TextBox::focused() const {
    return screen().ActiveControl() == this;
}

void TextBox::SetFocus() {
    screen().SetFocus(*this);
}

void TextBox::SetSelStart(int position) {
    const int length = static_cast<int>(utf8::length(Text.get()));
    const int clamped = std::clamp(position, 0, length);
    if (clamped == caret_) return;
    caret_ = clamped;
    redraw();
}

void TextBox::propertyChanged() {
    caret_ = std::min(caret_, static_cast<int>(utf8::length(Text.get())));
    Control::propertyChanged();
}

void TextBox::measure() {
    font_ = screen().app().fonts().get(Font);
    if (!MultiLine) return;
    const SDL_Rect box = pixelRect({0, 0});
    const int textWidth = box.w - 2 * Border - (ScrollBar ? BarWidth : 0);
    lines_ = WrapLines(font_, Text.get(), textWidth - 6, true);
    lineCount_ = static_cast<int>(lines_.size());
    visibleLines_ = std::max(1, (box.h - 2 * Border) / std::max(1, TTF_FontLineSkip(font_)));
}

void TextBox::scrollTo(int line) {
    measure();
    const int clamped = std::clamp(line, 0, std::max(0, lineCount_ - visibleLines_));
    if (clamped == topLine_) return;
    topLine_ = clamped;
    redraw();
}

void TextBox::typed(std::string_view text) {
    if (Locked || text.empty()) return;
    if (!MultiLine && (text == "\n" || text == "\r")) return;
    const std::string& current = Text;
    std::size_t room = text.size();
    if (MaxLength > 0) {
        const std::size_t have = utf8::length(current);
        const std::size_t limit = static_cast<std::size_t>(MaxLength.get());
        room = have >= limit ? 0 : limit - have;
    }
    const std::string_view fits = utf8::prefix(text, room);
    if (fits.empty()) return;
    std::string next = current;
    next.insert(utf8::offset(current, static_cast<std::size_t>(caret_)), fits);
    const int newCaret = caret_ + static_cast<int>(utf8::length(fits));
    Text = next;
    SetSelStart(newCaret);
}

void TextBox::keyDown(int key) {
    if (MultiLine) {
        switch (key) {
        case SDLK_UP:
            scrollTo(topLine_ - 1);
            break;
        case SDLK_DOWN:
            scrollTo(topLine_ + 1);
            break;
        case SDLK_PAGEUP:
            scrollTo(topLine_ - visibleLines_);
            break;
        case SDLK_PAGEDOWN:
            scrollTo(topLine_ + visibleLines_);
            break;
        case SDLK_HOME:
            scrollTo(0);
            break;
        case SDLK_END:
            scrollTo(lineCount_);
            break;
        default:
            break;
        }
        return;
    }
    const std::string& text = Text;
    const int length = static_cast<int>(utf8::length(text));
    switch (key) {
    case SDLK_LEFT:
        SetSelStart(caret_ - 1);
        break;
    case SDLK_RIGHT:
        SetSelStart(caret_ + 1);
        break;
    case SDLK_HOME:
        SetSelStart(0);
        break;
    case SDLK_END:
        SetSelStart(length);
        break;
    case SDLK_BACKSPACE:
    case SDLK_DELETE: {
        if (Locked) break;
        const int from = key == SDLK_BACKSPACE ? caret_ - 1 : caret_;
        if (from < 0 || from >= length) break;
        std::string next = text;
        const std::size_t a = utf8::offset(text, static_cast<std::size_t>(from));
        const std::size_t b = utf8::offset(text, static_cast<std::size_t>(from + 1));
        next.erase(a, b - a);
        caret_ = from;
        Text = next;
        redraw();
        break;
    }
    default:
        break;
    }
}

void TextBox::mouseDown(int x, int y) {
    const SDL_Rect r = pixelRect({0, 0});
    if (MultiLine) {
        if (!ScrollBar || x < r.w - Border - BarWidth) return;
        const int barTop = Border, barBottom = r.h - Border;
        if (y < barTop + BarWidth) {
            scrollTo(topLine_ - 1);
        } else if (y >= barBottom - BarWidth) {
            scrollTo(topLine_ + 1);
        } else {
            const SDL_Rect thumb = thumbOf({0, barTop, BarWidth, barBottom - barTop});
            scrollTo(y < thumb.y ? topLine_ - visibleLines_ : topLine_ + visibleLines_);
        }
        return;
    }
    measure();
    // The caret goes to the character boundary nearest the click.
    const std::string& text = Text;
    const int target = x - Border - 1 + scrollX_;
    const int length = static_cast<int>(utf8::length(text));
    int best = 0;
    int bestDistance = target < 0 ? -target : target;
    for (int i = 1; i <= length; ++i) {
        const int w = TextWidth(font_, utf8::prefix(text, static_cast<std::size_t>(i)));
        const int d = w > target ? w - target : target - w;
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    SetSelStart(best);
}

void TextBox::wheel(int steps) {
    if (MultiLine) scrollTo(topLine_ - 3 * steps);
}

void TextBox::draw(Painter& painter, SDL_Point origin) {
    const SDL_Rect box = pixelRect(origin);
    painter.fill(box, BackColor);
    painter.edge3d(box, false);
    measure();
    const SDL_Rect inner{box.x + Border, box.y + Border, box.w - 2 * Border, box.h - 2 * Border};
    if (MultiLine)
        drawMultiLine(painter, inner);
    else
        drawSingleLine(painter, inner);
}

void TextBox::drawSingleLine(Painter& painter, const SDL_Rect& inner) {
    const std::string& text = Text;
    const int caretX = TextWidth(font_, utf8::prefix(text, static_cast<std::size_t>(caret_)));
    const int room = inner.w - 3;
    if (caretX - scrollX_ > room) scrollX_ = caretX - room;
    if (caretX < scrollX_) scrollX_ = caretX;
    SDL_Rect old;
    SDL_RenderGetClipRect(painter.renderer(), &old);
    SDL_RenderSetClipRect(painter.renderer(), &inner);
    const int x = inner.x + 1 - scrollX_;
    const int h = TTF_FontHeight(font_);
    const int y = inner.y + std::max(0, (inner.h - h) / 2);
    if (!text.empty()) {
        const Colour c = ForeColor;
        SurfacePtr s(TTF_RenderUTF8_Blended(font_, text.c_str(), {c.r, c.g, c.b, 255}));
        if (s) {
            TexturePtr t = painter.upload(s.get());
            painter.texture(t.get(), {x, y, s->w, s->h});
        }
    }
    if (focused() && !Locked) painter.fill({x + caretX, y + 1, 2, h - 2}, ForeColor);
    if (old.w > 0)
        SDL_RenderSetClipRect(painter.renderer(), &old);
    else
        SDL_RenderSetClipRect(painter.renderer(), nullptr);
}

void TextBox::drawMultiLine(Painter& painter, const SDL_Rect& inner) {
    const int barWidth = ScrollBar ? BarWidth : 0;
    const int textWidth = inner.w - barWidth;
    topLine_ = std::clamp(topLine_, 0, std::max(0, lineCount_ - visibleLines_));
    const Colour back = BackColor;
    SurfacePtr s = RenderLines(font_, lines_, textWidth, inner.h, ForeColor, Alignment::Left, &back,
                               topLine_, 3);
    TexturePtr t = painter.upload(s.get());
    painter.texture(t.get(), {inner.x, inner.y, textWidth, inner.h});
    if (ScrollBar) drawScrollBar(painter, {inner.x + textWidth, inner.y, barWidth, inner.h});
}

SDL_Rect TextBox::thumbOf(const SDL_Rect& bar) const {
    const int track = bar.h - 2 * BarWidth;
    if (lineCount_ <= visibleLines_ || track <= 0) return {bar.x, bar.y + BarWidth, bar.w, 0};
    const int h = std::max(8, track * visibleLines_ / lineCount_);
    const int y = bar.y + BarWidth + (track - h) * topLine_ / (lineCount_ - visibleLines_);
    return {bar.x, y, bar.w, h};
}

void TextBox::drawScrollBar(Painter& painter, const SDL_Rect& bar) {
    painter.fill(bar, Rgb(236, 233, 216));
    const SDL_Rect up{bar.x, bar.y, bar.w, BarWidth};
    const SDL_Rect down{bar.x, bar.y + bar.h - BarWidth, bar.w, BarWidth};
    for (const SDL_Rect& r : {up, down}) {
        painter.fill(r, SystemColour::ButtonFace);
        painter.edge3d(r, true);
    }
    // Arrow heads: small triangles drawn line by line.
    SDL_SetRenderDrawColor(painter.renderer(), 0, 0, 0, 255);
    const int cx = bar.x + bar.w / 2;
    for (int i = 0; i < 4; ++i) {
        SDL_RenderDrawLine(painter.renderer(), cx - i, up.y + 6 + i, cx + i, up.y + 6 + i);
        SDL_RenderDrawLine(painter.renderer(), cx - i, down.y + 9 - i, cx + i, down.y + 9 - i);
    }
    const SDL_Rect thumb = thumbOf(bar);
    if (thumb.h <= 0) return;
    painter.fill(thumb, SystemColour::ButtonFace);
    painter.edge3d(thumb, true);
}

} // namespace quirzo
