#pragma once

#include "question_screen/QuestionTextBoxes.h"

#include "ui/Twips.h"

#include "platform/Fonts.h"
#include "platform/SdlHandles.h"

#include <string>
#include <string_view>

namespace quirzo {

/// The font a text box asks for, as the screens name fonts.
TextFont FontOf(const TextBoxSpec& box);
/// The place of a text box, for the label built on it.
constexpr TwipsRect BoxOf(const TextBoxSpec& box) {
    return {box.Left, box.Top, box.Width, box.Height};
}

/// How a text sits in a text box when a label lays it out: wrapped between words to the
/// box's width, one line under the other from the top (`WrapLines`, `RenderLines`).
struct TextBoxFit {
    int lines = 0;       ///< lines the text takes
    int linesShown = 0;  ///< lines the box shows whole, descenders included
    int widthPixels = 0; ///< width of the box
    std::string tooWide; ///< the first line wider than the box (a word alone), if any
    std::string missing; ///< characters the font has no glyph for, each once, if any

    /// Every character drawn, every line whole inside the box.
    bool fits() const { return lines <= linesShown && tooWide.empty() && missing.empty(); }
};

/// Lays @p text out in @p box with @p font (the box's own font, opened by `Fonts`) and says
/// how it sits there.
TextBoxFit MeasureFit(TTF_Font* font, std::string_view text, const TextBoxSpec& box);

} // namespace quirzo
