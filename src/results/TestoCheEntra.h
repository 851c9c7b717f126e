#pragma once

#include "platform/Fonts.h"

#include <functional>
#include <string_view>

namespace quirzo {

/// The largest point size, from @p design down in steps of one pixel (0.75 pt) to half of
/// it, at which @p measure (the text's width in pixels at a point size) is at most @p width
/// pixels. Half the design size when even that is too wide.
double PuntiCheEntrano(double design, int width, const std::function<int(double)>& measure);

/// @p font made just small enough for @p text to stand on one line @p widthTwips wide, so a
/// long name shrinks instead of being cut off at the edges of its box.
TextFont FontCheEntra(Fonts& fonts, TextFont font, std::string_view text, int widthTwips);

} // namespace quirzo
