#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quirzo::bank {

/// One question as the sources and the bank hold it. Numbers are kept wide so that a value
/// outside the 16-bit range can be reported instead of wrapping.
struct QuestionRow {
    std::int64_t idDomanda = 0;
    std::string Categoria;
    std::int64_t Difficolta = 0;
    std::int64_t TipologiaDomanda = 1;
    std::int64_t Num_Risposte = 0;
    std::string Domanda;
    std::string RispostaGiusta;
    /// Risposta1, Risposta2, ... as many as the source has columns; unused ones are empty.
    std::vector<std::string> Risposte;

    /// The same question, whatever the number of trailing empty answer columns.
    bool SameAs(const QuestionRow& other) const;
};

/// Where a question comes from, for messages: "geografia.csv:12".
struct SourceLine {
    std::string file;
    int line = 0;
    /// "file:line", or just the file for a problem of the whole file (line 0).
    std::string ToString() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

struct LocatedQuestion {
    QuestionRow row;
    SourceLine where;
};

/// A problem found in the sources, reported as "file:line: message".
struct Problem {
    // Built by a constructor: GCC 12 at -O3 takes the nested temporaries of an aggregate
    // `{{file, line}, message}` for uninitialized and warns (falsely) at every such call.
    Problem(SourceLine where, std::string message)
        : where(std::move(where)), message(std::move(message)) {}

    SourceLine where;
    std::string message;
    std::string ToString() const { return where.ToString() + ": " + message; }
};

} // namespace quirzo::bank
