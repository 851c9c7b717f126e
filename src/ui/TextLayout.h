#pragma once

#include "ui/Colour.h"

#include "platform/Fonts.h"
#include "platform/SdlHandles.h"

#include <string>
#include <string_view>
#include <vector>

namespace quirzo {

enum class Alignment { Left, Right, Center };

/// Splits @p text into the lines it shows in a box @p width pixels wide: at line breaks
/// ("\n" or "\r\n") and, when @p wrap, between words so no line is wider than the box (a
/// single word wider than the box keeps a line of its own).
std::vector<std::string> WrapLines(TTF_Font* font, std::string_view text, int width, bool wrap);

/// Pixel width of @p text in @p font.
int TextWidth(TTF_Font* font, std::string_view text);

/// A text laid out for a box: the font it is drawn in and its lines.
struct FittedText {
    TextFont font;
    TTF_Font* face = nullptr;
    std::vector<std::string> lines;
};

/// Lays @p text out in a box of @p width x @p height pixels in @p font, as `WrapLines` does.
/// A text that would be cut off (a line wider than the box, or more lines than the box has
/// rows for: its height over the line height, one row at least) is drawn smaller, down to
/// half its size, until it fits. A text that fits keeps its size.
FittedText FitText(Fonts& fonts, const TextFont& font, std::string_view text, int width, int height,
                   bool wrap);

/// Draws @p lines, one under the other from the top, into a new surface of @p width x
/// @p height pixels: transparent, or filled with @p background when one is given. Lines that
/// do not fit are cut off at the box's edges; `LinesHeight` tells how tall a surface must be
/// for all of them to show whole.
SurfacePtr RenderLines(TTF_Font* font, const std::vector<std::string>& lines, int width, int height,
                       Colour colour, Alignment alignment, const Colour* background = nullptr,
                       int firstLine = 0, int indent = 0);

/// Pixel height of @p count lines of @p font, the last one whole.
int LinesHeight(TTF_Font* font, std::size_t count);

} // namespace quirzo
