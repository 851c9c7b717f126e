#pragma once

#include <functional>

namespace quirzo {

/// Uniform numbers in [0, 1) from a generator that is re-seeded from the time of day before
/// every number, so two draws made within the same tick of the clock give the same value.
/// The game's draws (rope, question, answer slot) all work this way.
class ReseededRandom {
public:
    /// Seconds since local midnight, with their fraction.
    using TimeOfDay = std::function<double()>;

    /// Reads the time of day from the system clock.
    ReseededRandom();
    explicit ReseededRandom(TimeOfDay timeOfDay);

    /// Re-seeds from the time of day, then returns r with 0 <= r < 1.
    double operator()();

    /// Seconds since local midnight on the system clock.
    static double systemTimeOfDay();

private:
    TimeOfDay timeOfDay_;
};

/// A source of uniform numbers in [0, 1). Model classes take one so tests can script draws.
using RandomSource = std::function<double()>;

} // namespace quirzo
