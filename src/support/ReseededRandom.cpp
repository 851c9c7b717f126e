#include "support/ReseededRandom.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <random>

namespace quirzo {

ReseededRandom::ReseededRandom() : ReseededRandom(systemTimeOfDay) {}

ReseededRandom::ReseededRandom(TimeOfDay timeOfDay) : timeOfDay_(std::move(timeOfDay)) {}

double ReseededRandom::operator()() {
    // Microseconds since midnight make the seed; the generator is thrown away afterwards.
    const double seconds = timeOfDay_();
    const auto seed = static_cast<std::uint64_t>(std::llround(seconds * 1e6));
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    std::mt19937_64 generator(seq);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    double r = uniform(generator);
    return r < 1.0 ? r : std::nextafter(1.0, 0.0);
}

double ReseededRandom::systemTimeOfDay() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto micros = duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000;
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + micros / 1e6;
}

} // namespace quirzo
