#pragma once

#include "Surface.h"

#include <filesystem>
#include <optional>
#include <string>

namespace quirzo::artwork {

enum class ImageFormat { Png, Gif, Jpeg };

/// "PNG", "GIF", "JPEG".
std::string formatName(ImageFormat format);
std::optional<ImageFormat> formatFromName(const std::string& name);

/// Writes an ARGB32 surface in @p format, creating the parent folders.
/// PNG keeps the alpha channel. GIF reduces the picture to at most 255 colours with giflib's
/// quantizer and makes pixels less than half opaque transparent (when there are any). JPEG
/// drops the alpha channel (the pictures written as JPEG are opaque).
/// @throws std::runtime_error when the file cannot be written.
void writeImage(cairo_surface_t* surface, ImageFormat format, const std::filesystem::path& file);

struct LoadedImage {
    ImageFormat format;
    SurfacePtr surface; ///< ARGB32, transparent where the file is
};

/// Reads a PNG, GIF or JPEG file, telling the format by the file's first bytes, not its name.
/// @throws std::runtime_error for a missing, unreadable or unknown file.
LoadedImage readImage(const std::filesystem::path& file);

} // namespace quirzo::artwork
