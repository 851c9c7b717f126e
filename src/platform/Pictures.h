#pragma once

#include "platform/SdlHandles.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace quirzo {

/// A picture loaded from a file, ready to draw.
struct Picture {
    std::string name; ///< as asked for, e.g. "Immagini/Avatars/7mini.gif"
    TexturePtr texture;
    int width = 0; ///< pixels
    int height = 0;
};
using PictureRef = std::shared_ptr<const Picture>;

/// Pictures of the program folder (GIF, JPEG, PNG), loaded once and kept for the run.
/// Names are relative to the program folder; backslashes and a leading separator, as the
/// game's own names are written ("\Immagini\triangolo1.gif"), are accepted.
class Pictures {
public:
    Pictures(SDL_Renderer* renderer, std::filesystem::path programFolder);

    /// @throws MissingFile when the file is missing or not a picture
    PictureRef load(std::string_view name);

    /// The name @p name stands for, with forward slashes and no leading separator.
    static std::string normalise(std::string_view name);

private:
    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    std::map<std::string, PictureRef, std::less<>> loaded_;
};

} // namespace quirzo
