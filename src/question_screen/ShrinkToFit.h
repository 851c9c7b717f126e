#pragma once

#include <functional>

namespace quirzo {

/// The largest font size, from @p points down in steps of 0.75 pt (one pixel at 96 dpi) to
/// @p minimum, at which a one-line text is at most @p available pixels wide; @p minimum when
/// none is. @p widthAt gives the text's width in pixels at a size.
double ShrinkToFit(double points, double minimum, int available,
                   const std::function<int(double)>& widthAt);

} // namespace quirzo
