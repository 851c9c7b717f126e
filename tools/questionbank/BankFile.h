#pragma once

#include "QuestionRow.h"
#include "questions/Database.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quirzo::bank {

/// Adds questions to TabDomande (as not drawn). Run it inside a transaction for speed.
void InsertQuestions(Database& database, const std::vector<QuestionRow>& rows);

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
/// written when they already equal `rows`. Throws DatabaseError (an existing file that the
/// password does not open is left alone).
BuildOutcome BuildBank(const std::filesystem::path& file, const std::string& password,
                       std::vector<QuestionRow> rows);

} // namespace quirzo::bank
