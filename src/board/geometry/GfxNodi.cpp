#include "board/geometry/GfxNodi.h"

namespace quirzo {

namespace {
constexpr std::int16_t PassoNodo = 900;
constexpr std::int16_t NumPosizioni = 10;
} // namespace

std::int16_t GfxPosizioni::Left(std::int16_t colonna) const {
    if (colonna < 1 || colonna > 5) return -1;
    return lefts_[colonna - 1];
}

std::int16_t GfxPosizioni::Top(std::int16_t nodo) const {
    if (nodo < 1 || nodo > NumPosizioni) return -1;
    return static_cast<std::int16_t>(baseTop_ - PassoNodo * (nodo - 1));
}

GfxNodi::GfxNodi() : GfxPosizioni({1480, 4450, 7440, 10500, 13430}, 9615) {}

} // namespace quirzo
