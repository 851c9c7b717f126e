#pragma once

#include "QuestionRow.h"
#include "questions/Database.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace quirzo::bank {

/// Adds questions to TabDomande, marked drawn when their id is in `drawn` and not drawn
/// otherwise. Run it inside a transaction for speed.
void InsertQuestions(Database& database, const std::vector<QuestionRow>& rows,
                     const std::set<std::int64_t>& drawn = {});

/// The ids of the questions marked drawn (by the game, in its current run).
std::set<std::int64_t> DrawnIds(Database& database);

/// Every question of the bank in idDomanda order, with all ten answer columns.
std::vector<QuestionRow> ReadQuestions(Database& database);

/// How many rows the TopTen table holds.
std::int64_t CountTopTen(Database& database);

struct BuildOutcome {
    enum class Kind { Created, Replaced, UpToDate };
    Kind kind = Kind::Created;
    std::int64_t questions = 0;
    std::int64_t topTenRows = 0;
};

/// Makes the bank file hold exactly `rows`. A new file is written beside the target and
/// renamed into place, so there is never half a bank under the real name. An existing file
/// keeps its TopTen rows: its questions are replaced in one transaction, and nothing is
/// written when they already equal `rows`. A game running on the file meanwhile loses nothing:
/// the questions it has drawn keep their mark when their id is still in `rows`. Throws
/// DatabaseError (an existing file that the password does not open is left alone).
BuildOutcome BuildBank(const std::filesystem::path& file, const std::string& password,
                       std::vector<QuestionRow> rows);

} // namespace quirzo::bank
