#include "Validation.h"

#include <cctype>
#include <limits>
#include <map>
#include <set>
#include <string>

namespace quirzo::bank {

namespace {

constexpr std::int64_t kMinDifficolta = 1;
constexpr std::int64_t kMaxDifficolta = 3;
constexpr std::int64_t kTipologia = 1;
constexpr std::int64_t kMinRisposte = 2;
constexpr std::int64_t kMaxRisposte = 11;

bool Blank(const std::string& text) {
    for (unsigned char c : text) {
        if (!std::isspace(c)) return false;
    }
    return true;
}

/// ASCII letters folded to lower case and runs of spaces collapsed; enough to catch a
/// question pasted twice with a different capital or an extra space.
std::string Normalized(const std::string& text) {
    std::string out;
    bool space = false;
    for (unsigned char c : text) {
        if (std::isspace(c)) {
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += static_cast<char>(std::tolower(c));
    }
    return out;
}

void CheckAnswers(const LocatedQuestion& q, std::vector<Problem>& problems) {
    const auto& row = q.row;
    auto report = [&](const std::string& message) { problems.push_back({q.where, message}); };
    if (row.Num_Risposte < kMinRisposte || row.Num_Risposte > kMaxRisposte) {
        report("Num_Risposte " + std::to_string(row.Num_Risposte) + " is outside 2 to 11");
        return;
    }
    const auto wrong = static_cast<std::size_t>(row.Num_Risposte - 1);
    if (wrong > row.Risposte.size()) {
        report("Num_Risposte " + std::to_string(row.Num_Risposte) + " needs Risposta1 to Risposta" +
               std::to_string(wrong) + " but the file has only " +
               std::to_string(row.Risposte.size()) + " answer columns");
        return;
    }
    for (std::size_t j = 0; j < wrong; ++j) {
        if (Blank(row.Risposte[j]))
            report("missing answer: Risposta" + std::to_string(j + 1) +
                   " is empty but Num_Risposte is " + std::to_string(row.Num_Risposte));
    }
    for (std::size_t j = wrong; j < row.Risposte.size(); ++j) {
        if (!row.Risposte[j].empty())
            report("extra answer: Risposta" + std::to_string(j + 1) +
                   " is filled but Num_Risposte is " + std::to_string(row.Num_Risposte));
    }
    std::set<std::string> seen{Normalized(row.RispostaGiusta)};
    for (std::size_t j = 0; j < wrong; ++j) {
        if (!Blank(row.Risposte[j]) && !seen.insert(Normalized(row.Risposte[j])).second)
            report("Risposta" + std::to_string(j + 1) + " repeats another answer of the question");
    }
}

} // namespace

std::vector<Problem> Validate(const std::vector<LocatedQuestion>& questions) {
    std::vector<Problem> problems;
    std::map<std::int64_t, SourceLine> ids;
    std::map<std::string, SourceLine> texts;
    for (const auto& q : questions) {
        const auto& row = q.row;
        auto report = [&](const std::string& message) { problems.push_back({q.where, message}); };

        if (row.idDomanda < std::numeric_limits<std::int16_t>::min() ||
            row.idDomanda > std::numeric_limits<std::int16_t>::max()) {
            report("idDomanda " + std::to_string(row.idDomanda) +
                   " is outside the 16-bit range -32768 to 32767");
        } else if (auto [it, fresh] = ids.emplace(row.idDomanda, q.where); !fresh) {
            report("idDomanda " + std::to_string(row.idDomanda) + " is already used at " +
                   it->second.ToString());
        }
        if (row.Difficolta < kMinDifficolta || row.Difficolta > kMaxDifficolta)
            report("Difficolta " + std::to_string(row.Difficolta) + " is outside 1 to 3");
        if (row.TipologiaDomanda != kTipologia)
            report("TipologiaDomanda " + std::to_string(row.TipologiaDomanda) +
                   " is not 1 (the game asks type 1 only)");
        if (Blank(row.Categoria)) report("Categoria is empty");
        if (Blank(row.RispostaGiusta)) report("RispostaGiusta is empty");
        if (Blank(row.Domanda)) {
            report("Domanda is empty");
        } else if (auto [it, fresh] = texts.emplace(Normalized(row.Domanda), q.where); !fresh) {
            report("duplicate question: the same Domanda as " + it->second.ToString());
        }
        CheckAnswers(q, problems);
    }
    return problems;
}

} // namespace quirzo::bank
