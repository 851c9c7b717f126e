#pragma once

#include "Manifest.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace quirzo::artwork {

/// Paints a picture of w x h pixels; @p svgDir holds the SVG sources of the characters.
using Painter = std::function<void(cairo_t* cr, int w, int h, const std::filesystem::path& svgDir)>;

/// A picture of the game: its file and how it is drawn.
struct Picture {
    ManifestEntry entry;
    Painter paint;
};

/// Every picture the game loads, in the order of the manifest.
const std::vector<Picture>& catalogue();
std::vector<ManifestEntry> catalogueEntries();

/// Draws @p picture and writes it under @p programDir.
void generate(const Picture& picture, const std::filesystem::path& svgDir,
              const std::filesystem::path& programDir);

} // namespace quirzo::artwork
