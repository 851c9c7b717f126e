#include "Buffer.h"

#include <algorithm>
#include <cmath>

namespace quirzo::suoni {

namespace {
std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, std::round(seconds * SampleRate)));
}
} // namespace

Buffer::Buffer(double seconds) : samples_(toSamples(seconds), 0.0f) {}

void Buffer::mix(const Buffer& other, double atSeconds, double gain) {
    const std::size_t start = toSamples(atSeconds);
    if (samples_.size() < start + other.size()) samples_.resize(start + other.size(), 0.0f);
    for (std::size_t i = 0; i < other.size(); ++i) {
        samples_[start + i] += static_cast<float>(other[i] * gain);
    }
}

void Buffer::normalize(double peak) {
    float loudest = 0;
    for (float s : samples_)
        loudest = std::max(loudest, std::abs(s));
    if (loudest == 0) return;
    const auto scale = static_cast<float>(peak / loudest);
    for (float& s : samples_)
        s *= scale;
}

void Buffer::fade(double inSeconds, double outSeconds) {
    const std::size_t in = std::min(toSamples(inSeconds), size());
    const std::size_t out = std::min(toSamples(outSeconds), size());
    for (std::size_t i = 0; i < in; ++i)
        samples_[i] *= static_cast<float>(i) / in;
    for (std::size_t i = 0; i < out; ++i) {
        samples_[size() - 1 - i] *= static_cast<float>(i) / out;
    }
}

void Buffer::resize(double seconds) {
    samples_.resize(toSamples(seconds), 0.0f);
}

void Buffer::wrapInto(double seconds) {
    const std::size_t length = toSamples(seconds);
    if (samples_.size() < length) samples_.resize(length, 0.0f);
    for (std::size_t i = length; i < samples_.size(); ++i)
        samples_[i % length] += samples_[i];
    samples_.resize(length);
}

} // namespace quirzo::suoni
