#pragma once

#include <cstdint>

namespace quirzo {

/// Place of the Jolly picture in the arrow's cycle; places 1 to 5 are the arrows under the
/// ropes.
inline constexpr std::int16_t PostoJolly = 6;

/// The rope draw's arrow between two ticks of its timer.
///
/// The animation has two phases. The fast one takes nine steps at 25, 50, ..., 225 ms and
/// always leaves the arrow at place 4. Once the interval reaches 250 ms the slow phase counts
/// out the steps that bring the arrow round to the drawn place, 3 + outcome of them, each
/// 120 ms slower than the one before; its last step shows the outcome and ends the draw.
struct Freccia {
    int Interval = 25;             ///< ms to the next tick
    std::int16_t PosFreccia = 1;   ///< place the next step shows
    std::int16_t PassiFreccia = 0; ///< steps left in the slow phase; 0 outside it
};

/// What one tick of the draw timer shows.
struct TickFreccia {
    std::int16_t posto = 0; ///< place shown by this tick, 1 to 6
    bool fine = false;      ///< this was the last frame: the draw ends
};

/// One tick of the draw timer for the outcome @p CordaEstratta (1..5 a rope, 6 the Jolly) on
/// a board of @p NumColonne ropes: moves @p f on and tells which place to show. The caller
/// shows a rope the player has already conquered as the Jolly.
TickFreccia AvanzaFreccia(Freccia& f, std::int16_t CordaEstratta, std::int16_t NumColonne);

} // namespace quirzo
