#pragma once

#include "Buffer.h"

#include <functional>
#include <string_view>
#include <vector>

namespace quirzo::suoni {

/// One note of a part: start and length in beats, MIDI note (-1 for a rest), loudness.
struct Nota {
    double battuta;
    double durata;
    int nota;
    double volume = 1.0;
};

/// Reads a line of notes written as "E5:1 G5:0.5 r:0.5 C#6:2", each note taking its length in
/// beats after the previous one. Throws std::invalid_argument on a malformed token.
std::vector<Nota> leggiMelodia(std::string_view testo, double inizio = 0);

/// MIDI number of a note name such as "C4", "F#3" or "Bb5".
int numeroNota(std::string_view nome);

using Strumento = std::function<Buffer(int nota, double held)>;

/// Plays @p note on @p strumento into @p out at @p bpm, scaled by @p gain.
void suona(Buffer& out, const std::vector<Nota>& note, const Strumento& strumento, double bpm,
           double gain);

} // namespace quirzo::suoni
