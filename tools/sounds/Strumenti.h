#pragma once

#include "Buffer.h"

#include <cstdint>

namespace quirzo::suoni {

// Instruments of the game's little band. Notes are MIDI numbers; lengths are in seconds.

Buffer basso(int nota, double held);
Buffer pianoElettrico(int nota, double held);
Buffer solista(int nota, double held);
Buffer ottoni(int nota, double held);
Buffer vibrafono(int nota, double held);

Buffer cassa();
Buffer rullante(std::uint32_t seed);
Buffer charleston(std::uint32_t seed, bool aperto);

/// A crowd clapping for @p seconds: swells in, holds, fades out.
Buffer applauso(double seconds, double clapsPerSecond, std::uint32_t seed);
/// One spoken "ha": breath, then an open vowel at @p pitchHz.
Buffer sillabaHa(double pitchHz, double seconds, std::uint32_t seed);

} // namespace quirzo::suoni
