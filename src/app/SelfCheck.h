#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace quirzo {

/// `quirzo --check`: what a player runs when the game does not start. It opens the question
/// bank with the key of the settings file (read only: the check changes no file), loads every
/// picture, sound and font the game uses and draws every screen once off screen, with no
/// window on the desktop (SDL's dummy video and audio drivers).
///
/// Each problem is one line in English on @p problems; a closing line on @p out says how it
/// went. Returns the program's exit code: 0 when all is well, 1 otherwise.
int SelfCheck(const std::filesystem::path& programFolder, std::ostream& out,
              std::ostream& problems);

/// The picture files of the game, relative to the program folder (made at build time from
/// the artwork's list of files).
const std::vector<std::string>& GamePictures();

/// The wave files of the game, in the folder "suoni".
const std::vector<std::string>& GameSounds();

} // namespace quirzo
