#pragma once

#include "ImageFiles.h"

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace quirzo::artwork {

/// One picture file of the game as the manifest lists it.
struct ManifestEntry {
    std::string file; ///< relative to the program folder, '/' separated
    int width = 0;
    int height = 0;
    ImageFormat format = ImageFormat::Png;
    std::string what;   ///< what the picture shows
    std::string usedBy; ///< the screens and controls that show it
};

/// The manifest as text: a commented header, then one line per picture,
/// "file | WxH | FORMAT | what | used by".
std::string manifestText(const std::vector<ManifestEntry>& entries);

/// Reads manifest text; blank lines and lines starting with '#' are skipped.
/// @throws std::runtime_error naming the line that is not of the form above.
std::vector<ManifestEntry> parseManifest(std::istream& in);

/// Where two lists disagree on the files, their sizes or formats; empty when they agree.
std::vector<std::string> compareManifests(const std::vector<ManifestEntry>& expected,
                                          const std::vector<ManifestEntry>& actual);

/// Reads back every listed file under @p dir and reports each one that is missing, unreadable,
/// of another format than listed or of another size; empty when all are right.
std::vector<std::string> checkPictures(const std::vector<ManifestEntry>& entries,
                                       const std::filesystem::path& dir);

} // namespace quirzo::artwork
