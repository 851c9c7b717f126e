#pragma once

#include "ui/Colour.h"
#include "ui/Control.h"

#include "platform/Fonts.h"
#include "platform/SdlHandles.h"

#include <string>
#include <vector>

namespace quirzo {

/// A text field with a sunken edge.
///
/// Single line: takes typed text at the caret while it has the focus (SDL text input, so
/// accented letters type as on any desktop), with Backspace, Delete, arrows, Home and End.
/// `MaxLength` counts characters, an accented letter as one; 0 is no limit. A text set by the
/// program is not cut. The caret does not blink, so an idle screen stays idle.
///
/// `MultiLine`: the text wraps to the box; with `ScrollBar` a vertical scroll bar at the right
/// moves it (arrows, track, mouse wheel, and the Up, Down, Page and Home/End keys).
/// `Locked` makes the text read-only; a multi-line box is meant to be read, not edited.
class TextBox : public Control {
public:
    using Control::Control;

    Property<std::string> Text{this};
    Property<int> MaxLength{this, 0};
    Property<TextFont> Font{this};
    Property<Colour> ForeColor{this, SystemColour::WindowText};
    Property<Colour> BackColor{this, SystemColour::Window};
    Property<bool> MultiLine{this, false};
    Property<bool> ScrollBar{this, false};
    Property<bool> Locked{this, false};

    /// Caret position, in characters from the start.
    int SelStart() const { return caret_; }
    void SetSelStart(int position);
    /// First line shown of a multi-line box.
    int TopLine() const { return topLine_; }
    /// Gives it the keyboard focus.
    void SetFocus();

    bool takesFocus() const override { return true; }
    void draw(Painter& painter, SDL_Point origin) override;
    void propertyChanged() override;
    void mouseDown(int x, int y) override;
    void wheel(int steps) override;
    void keyDown(int key) override;
    void typed(std::string_view text) override;

private:
    static constexpr int Border = 2;
    static constexpr int BarWidth = 16;
    void scrollTo(int line);
    void drawSingleLine(Painter& painter, const SDL_Rect& inner);
    void drawMultiLine(Painter& painter, const SDL_Rect& inner);
    void drawScrollBar(Painter& painter, const SDL_Rect& bar);
    /// The scroll bar's thumb inside @p bar (height 0 when everything shows).
    SDL_Rect thumbOf(const SDL_Rect& bar) const;
    bool focused() const;

    int caret_ = 0;
    int topLine_ = 0;
    int scrollX_ = 0;
    /// Opens the font and, for a multi-line box, lays the text out into `lines_`.
    void measure();
    std::vector<std::string> lines_;
    int lineCount_ = 0;
    int visibleLines_ = 1;
    TTF_Font* font_ = nullptr;
};

} // namespace quirzo
