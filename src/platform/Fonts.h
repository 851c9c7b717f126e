#pragma once

#include "platform/SdlHandles.h"

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace quirzo {

/// A font as the screens name it: face, size in points, style.
struct TextFont {
    std::string face = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool underline = false;

    bool operator==(const TextFont&) const = default;
};

/// The fonts of the game, opened from the program's "fonts" folder (the build copies them
/// there from Debian's font packages) by the names the screens use:
///   "Eight Track"             Yanone Kaffeesatz Bold: a condensed display face, so the
///                             captions fit the narrow boxes of the screens at their sizes
///   "Arial", "MS Sans Serif"  Liberation Sans, regular and bold
///   "Arial Black"             Lato Black
///   "Tahoma"                  Wine's Tahoma, regular and bold
/// Point sizes become pixels at 96 dpi (pt x 4 / 3). A face with no bold file is made bold by
/// the renderer, except the black ones, which are already heavier than bold.
class Fonts {
public:
    explicit Fonts(std::filesystem::path folder);

    /// The open font for @p font; kept open for the life of this object.
    /// @throws std::invalid_argument for a face the game does not use
    /// @throws MissingFile when the font file is missing or unreadable
    TTF_Font* get(const TextFont& font);

    /// The file that serves @p face in @p bold, and whether the renderer must embolden it.
    struct Face {
        std::string file;
        bool synthesiseBold = false;
    };
    static Face faceFor(const std::string& face, bool bold);
    /// Every file `faceFor` names: the fonts the program folder must hold.
    static std::vector<std::string> files();

    /// Where Debian keeps the font files the build copies, searched (in their subfolders, by
    /// file name) after the program folder once `fallBackOnSystemFonts` has been called.
    static constexpr const char* SystemFolders[] = {"/usr/share/fonts", "/usr/share/wine/fonts"};
    /// Lets the fonts missing from the program folder be taken from the system's, so that a
    /// message about missing files can still be written.
    void fallBackOnSystemFonts() { fallBack_ = true; }
    /// Pixel size of @p points at 96 dpi.
    static int pixels(double points);

private:
    std::filesystem::path find(const std::string& file) const;

    std::filesystem::path folder_;
    bool fallBack_ = false;
    std::map<std::tuple<std::string, int, int>, FontPtr> open_;
};

} // namespace quirzo
