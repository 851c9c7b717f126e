#pragma once

#include <functional>

namespace quirzo {

/// The point size at which a one-line text fits a box @p larghezza pixels wide: @p punti, its
/// designed size, when it fits; otherwise the size of the largest whole pixel height (points
/// x 4 / 3) that fits, down to one pixel. @p larghezzaA gives the text's width in pixels at
/// a font height in pixels.
///
/// The game's display faces stand in for the ones its layout was drawn with and run wider, so
/// a long name or "BANDiERA!" shrinks to fit its banner instead of being cut off.
double PuntiCheStanno(double punti, int larghezza, const std::function<int(int px)>& larghezzaA);

} // namespace quirzo
