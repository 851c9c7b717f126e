#pragma once

#include <array>
#include <cstdint>

namespace quirzo {

/// Board places, in twips from the board's top-left corner, of the pictures put on a rope.
/// Each position rises 900 twips above the one below it; out-of-range arguments give -1.
class GfxPosizioni {
public:
    /// Left of rope @p colonna (1..5), or -1.
    std::int16_t Left(std::int16_t colonna) const;
    /// Top of position @p nodo (1..10, 1 the lowest), or -1.
    std::int16_t Top(std::int16_t nodo) const;

protected:
    GfxPosizioni(const std::array<std::int16_t, 5>& lefts, std::int16_t baseTop)
        : lefts_(lefts), baseTop_(baseTop) {}

private:
    std::array<std::int16_t, 5> lefts_;
    std::int16_t baseTop_;
};

/// Where the flashing-node picture goes on each knot of each rope.
class GfxNodi : public GfxPosizioni {
public:
    GfxNodi();
};

} // namespace quirzo
