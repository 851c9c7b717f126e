#pragma once

#include <filesystem>

namespace quirzo {

/// The folder that holds the running executable, where the game keeps its database, sounds,
/// pictures and fonts.
std::filesystem::path ProgramFolder();

} // namespace quirzo
