#pragma once

#include "questions/Database.h"

#include <array>
#include <cstdint>
#include <string>

namespace quirzo {

/// Ten best rows of one list: row i (0 to 9) holds nome, score, rounds, flags of the i-th
/// best result, as text; rows after the last result, and row 10 always, are empty.
using TabellaTopTen = std::array<std::array<std::string, 4>, 11>;

/// The records of finished matches in the TopTen table, on an open database. CQuiz uses them;
/// so do the tools, which must not open the file through CQuiz (that would reset the draws).
namespace topten {

/// Stores one result; the name is a bound value, so any text is stored exactly.
void Scrivi(Database& database, const std::string& nome, std::int16_t score, std::int16_t flags,
            std::int16_t rounds);

/// The statement of a list: rounds<99 for fl == "rounds", rounds=99 for any other text.
SqlStatement ListaSql(const std::string& fl);

/// The ten best of a list, in descending score order.
TabellaTopTen Leggi(Database& database, const std::string& fl);

} // namespace topten
} // namespace quirzo
