#pragma once

#include "QuestionRow.h"

#include <string>
#include <string_view>
#include <vector>

namespace quirzo::bank {

/// Questions read from an Open Trivia Database answer: an object with "results", or the bare
/// array of results. Each result has category, type ("multiple" or "boolean"), difficulty
/// ("easy", "medium", "hard" become 1, 2, 3), question, correct_answer, incorrect_answers;
/// HTML entities in the texts are decoded. The rows get idDomanda 0 (the importer numbers
/// them) and, when `category` is not empty, that category instead of the one in the file.
struct OpenTriviaImport {
    std::vector<LocatedQuestion> questions;
    /// Problems, with the entry number (1-based) in place of a line number.
    std::vector<Problem> problems;
};

OpenTriviaImport ParseOpenTrivia(std::string_view json, const std::string& name,
                                 const std::string& category = {});

/// Replaces HTML character references (&quot; &#039; &#x27; &egrave; ...) by their UTF-8
/// text; an unknown reference stays as it is.
std::string DecodeHtmlEntities(std::string_view text);

} // namespace quirzo::bank
