#pragma once

#include "platform/InputEvent.h"

#include <cstdint>
#include <random>
#include <vector>

namespace quirzo {
class App;
}

namespace quirzo::testing {

/// Input with no sense in it: clicks, presses and releases, moves, wheel turns, keys, typed
/// text (accents, emoji, quotes, long runs) and window events, each at a random delay. Most
/// mouse events aim at a visible control of the screen in front, so that the input gets past
/// the first screen; the rest land anywhere, the canvas's edges and beyond included.
class RandomInput {
public:
    RandomInput(App& app, std::uint32_t seed) : app_(app), rng_(seed) {}

    /// The next piece of input: one event, or the three of a click (move, press, release).
    std::vector<InputEvent> next();
    /// Virtual ms before the next event: mostly quick, now and then a long pause so the
    /// screens' timers run out (the answer timer, the draw, the summaries' blinking).
    int delay();

private:
    int tra(int da, int a) { return std::uniform_int_distribution<int>(da, a)(rng_); }
    bool caso(double p) { return std::bernoulli_distribution(p)(rng_); }

    App& app_;
    std::mt19937 rng_;
};

} // namespace quirzo::testing
