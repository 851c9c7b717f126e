#pragma once

#include <cstddef>
#include <vector>

namespace quirzo::suoni {

inline constexpr int SampleRate = 44100;

/// Mono audio in floating point, nominally in [-1, 1].
class Buffer {
public:
    Buffer() = default;
    explicit Buffer(double seconds);

    std::size_t size() const { return samples_.size(); }
    double seconds() const { return static_cast<double>(size()) / SampleRate; }
    float& operator[](std::size_t i) { return samples_[i]; }
    float operator[](std::size_t i) const { return samples_[i]; }
    const std::vector<float>& samples() const { return samples_; }

    /// Adds @p other, scaled by @p gain, starting @p atSeconds in; grows to fit.
    void mix(const Buffer& other, double atSeconds, double gain = 1.0);
    /// Scales so that the loudest sample has magnitude @p peak.
    void normalize(double peak);
    /// Fades in and out linearly over the given lengths, so nothing starts or ends in a click.
    void fade(double inSeconds, double outSeconds);
    /// Cuts or pads with silence to @p seconds.
    void resize(double seconds);
    /// Folds everything past @p seconds back onto the start, then cuts there: a loop whose
    /// echoes and release tails carry over into its own beginning, so it repeats seamlessly.
    void wrapInto(double seconds);

private:
    std::vector<float> samples_;
};

} // namespace quirzo::suoni
