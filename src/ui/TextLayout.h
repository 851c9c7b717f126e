#pragma once

#include "ui/Colour.h"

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

/// Draws @p lines, one under the other from the top, into a new surface of @p width x
/// @p height pixels: transparent, or filled with @p background when one is given. Lines that
/// do not fit are cut off at the box's edges.
SurfacePtr RenderLines(TTF_Font* font, const std::vector<std::string>& lines, int width, int height,
                       Colour colour, Alignment alignment, const Colour* background = nullptr,
                       int firstLine = 0, int indent = 0);

} // namespace quirzo
