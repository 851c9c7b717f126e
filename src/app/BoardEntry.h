#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quirzo {

class GameModule;

/// A board opened straight from the command line, `quirzo --tabellone Anna Luca`: a match of
/// the named players (avatars 1, 2, ... in that order; the options as the module holds them)
/// played on the board, then the program ends. It stands in for the main menu and the names
/// screen until they exist.

/// What is wrong with @p nomi as the players of a board, in English; nothing when they serve:
/// one to six names of one to eleven characters.
std::optional<std::string> ErroreNomiTabellone(const std::vector<std::string>& nomi);

/// Creates the match of @p nomi in `Gioco` and shows the board until it closes.
void ApriTabellone(GameModule& modulo, const std::vector<std::string>& nomi);

} // namespace quirzo
