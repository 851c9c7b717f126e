#pragma once

#include "Manifest.h"

#include <filesystem>

namespace quirzo::artwork {

/// One picture showing every listed file as written under @p dir, with its name, size and
/// format, on a checkerboard where it is transparent.
void writeContactSheet(const std::vector<ManifestEntry>& entries, const std::filesystem::path& dir,
                       const std::filesystem::path& out);

/// The board background with the flashing-knot picture on every knot's GfxNodi place and a
/// small avatar on every face place (GfxFaccine) up to the flag, and the draw arrows under the
/// ropes, as the game places them.
void writeBoardCheck(const std::filesystem::path& dir, const std::filesystem::path& out);

} // namespace quirzo::artwork
