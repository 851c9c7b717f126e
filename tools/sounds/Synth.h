#pragma once

#include "Buffer.h"

#include <cstdint>
#include <random>

namespace quirzo::suoni {

enum class Onda { Sine, Square, Saw, Triangle };

/// Attack, decay to a sustain level, release at the end of the note; all in seconds.
struct Inviluppo {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.05;

    /// Gain at time @p t of a note held for @p held seconds (the release follows it).
    double at(double t, double held) const;
};

/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double frequenza(int nota);

/// A tone of @p held seconds plus its release. Vibrato depth is in semitones.
Buffer tono(double hz, double held, Onda onda, const Inviluppo& env, double vibratoHz = 0,
            double vibratoDepth = 0);
/// A tone that glides from @p fromHz to @p toHz over its length.
Buffer glissando(double fromHz, double toHz, double seconds, Onda onda, const Inviluppo& env);
/// A struck bell or metal: inharmonic partials with their own exponential decays.
Buffer campana(double hz, double seconds, double brightness);

/// Deterministic white noise: the same seed gives the same sound on every build.
class Rumore {
public:
    explicit Rumore(std::uint32_t seed) : generator_(seed) {}
    Buffer bianco(double seconds);
    double operator()() { return uniform_(generator_); }

private:
    std::mt19937 generator_;
    std::uniform_real_distribution<double> uniform_{-1.0, 1.0};
};

/// Second-order filter (the usual audio "cookbook" biquad), applied in place.
enum class Filtro { LowPass, HighPass, BandPass };
void filtra(Buffer& b, Filtro tipo, double hz, double q = 0.707);
/// Low-pass whose cut-off moves linearly from @p fromHz to @p toHz: a brass-like "wah".
void filtraMobile(Buffer& b, double fromHz, double toHz, double q = 1.0);

/// Multiplies by @p env over the whole buffer, the last @p release seconds being the release.
void inviluppa(Buffer& b, const Inviluppo& env);

/// A small room: four combs and two all-passes. @p wet is the echo level.
void riverbero(Buffer& b, double wet, double roomSize = 0.8);

/// Soft saturation that keeps peaks round.
void satura(Buffer& b, double drive);

} // namespace quirzo::suoni
