#pragma once

#include "Buffer.h"

#include <filesystem>

namespace quirzo::suoni {

/// Writes @p b as a 16-bit PCM mono WAV at SampleRate; samples beyond [-1, 1] are clipped.
/// Throws std::runtime_error when the file cannot be written.
void scriviWav(const std::filesystem::path& file, const Buffer& b);

} // namespace quirzo::suoni
