#pragma once

#include "QuestionRow.h"

#include <filesystem>
#include <ostream>
#include <vector>

namespace quirzo::bank {

/// The questions of a set of question files, with the form problems found while reading.
struct Sources {
    std::vector<LocatedQuestion> questions;
    std::vector<Problem> problems;
};

Sources LoadSources(const std::vector<std::filesystem::path>& files);

/// Writes each problem as "file:line: message" and a count; returns 1, the exit code.
int ReportProblems(const std::vector<Problem>& problems, std::ostream& err);

/// The rows of located questions.
std::vector<QuestionRow> RowsOf(const std::vector<LocatedQuestion>& questions);

} // namespace quirzo::bank
