#pragma once

#include "QuestionRow.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quirzo::bank {

/// The question files of the repository: UTF-8 CSV with the header
/// idDomanda,Categoria,Difficolta,TipologiaDomanda,Num_Risposte,Domanda,RispostaGiusta,
/// followed by Risposta1 .. RispostaN for some N from 1 to 10.
struct QuestionFile {
    std::vector<LocatedQuestion> questions;
    /// Problems of form: header, field count, numbers that are not whole numbers.
    std::vector<Problem> problems;
    /// N, the number of Risposta columns of the header (0 when the header is wrong).
    int answerColumns = 0;
};

/// Reads the questions of a CSV text; `name` is the file name used in messages.
QuestionFile ParseQuestionCsv(std::string_view text, const std::string& name);

/// Reads a question file; a file that cannot be read is one problem at line 0.
QuestionFile LoadQuestionFile(const std::filesystem::path& file);

/// The *.csv files of a folder, sorted by name (none when the folder does not exist).
std::vector<std::filesystem::path> QuestionFilesIn(const std::filesystem::path& folder);

/// The CSV text of questions, with as many Risposta columns as the widest row needs and at
/// least `minAnswerColumns`.
std::string QuestionCsv(const std::vector<QuestionRow>& rows, int minAnswerColumns = 4);

/// Writes a file through a temporary file and a rename, so a reader never sees half of it.
void WriteFileAtomically(const std::filesystem::path& file, const std::string& content);

/// The file name used for a category: lower-case ASCII, accents dropped, spaces as '-'.
std::string CategorySlug(const std::string& category);

/// A distinct file name ending in ".csv" for each category. Categories whose slugs are the same
/// ("Arte", "arte", "Arte!"; "Città", "Citta") are numbered in name order: "arte.csv",
/// "arte-2.csv", "arte-3.csv".
std::map<std::string, std::string> CategoryFileNames(const std::set<std::string>& categories);

} // namespace quirzo::bank
