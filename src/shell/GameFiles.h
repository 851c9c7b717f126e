#pragma once

#include <string>
#include <vector>

namespace quirzo {

/// A file of the program folder that the game reads while it plays.
struct GameFile {
    enum class Kind { Picture, Sound, Font };
    Kind kind;
    std::string path; ///< relative to the program folder, with forward slashes
};

/// Every picture, sound and font the game uses, as the build writes them into the program
/// folder: the pictures of tools/artwork/manifest.txt, the sounds of tools/sounds and the
/// fonts `Fonts` opens. The start-up check looks for each of them; a test holds this list to
/// what the build writes.
const std::vector<GameFile>& GameFiles();

} // namespace quirzo
