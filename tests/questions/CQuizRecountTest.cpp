// A draw must never report "no question left" while the table still holds one: the counts the
// quiz keeps in memory can disagree with the table, and then it counts again.
#include "BankFixture.h"
#include "questions/CQuiz.h"
#include "questions/Schema.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <utility>

using namespace quirzo;
using namespace quirzo::testing_bank;
namespace fs = std::filesystem;
using std::nullopt;

namespace {

/// A bank made by hand, as someone might make one with another program: the same columns as
/// the game's, but idDomanda is not a key, so ids can repeat.
void MakeHandMadeBank(const fs::path& file, const std::vector<bank::QuestionRow>& rows) {
    Database database = Database::CreateNew(file, kPassword);
    std::string questions = "CREATE TABLE TabDomande (idDomanda INTEGER, Categoria TEXT, "
                            "Difficolta INTEGER, TipologiaDomanda INTEGER, Num_Risposte INTEGER, "
                            "Domanda TEXT, RispostaGiusta TEXT";
    for (int j = 1; j <= schema::kMaxWrongAnswers; ++j)
        questions += ", Risposta" + std::to_string(j) + " TEXT";
    database.Execute(SqlStatement(questions + ", Estratta INTEGER)"));
    database.Execute(SqlStatement(
        "CREATE TABLE TopTen (nome TEXT, score INTEGER, flags INTEGER, rounds INTEGER)"));
    bank::InsertQuestions(database, rows);
}

std::int64_t Undrawn(const fs::path& file, const FiltroDomande& filtro) {
    Database database;
    database.Open({file, kPassword, std::chrono::seconds(1), true});
    return database.QueryInteger(filtro.Count());
}

class Recount : public testing::Test {
protected:
    /// Draws with the filter until the quiz reports that nothing is left; the ids drawn.
    std::vector<std::int64_t> DrawAll(CQuiz& quiz, const FiltroDomande& f) {
        std::vector<std::int64_t> ids;
        for (int guard = 0; guard < 100; ++guard) {
            quiz.EstraiDomanda(f.nRisp, f.Cat, f.Diffmin, f.DiffMax, f.TipoDom, f.Estrat);
            if (quiz.Domanda.empty()) break;
            ids.push_back(std::stoll(quiz.Domanda.substr(quiz.Domanda.find(' ') + 1)));
        }
        return ids;
    }

    TempFolder folder_;
    fs::path file_ = folder_.path() / schema::kFileName;
};

TEST_F(Recount, AHandMadeBankWithRepeatedIdsIsDrawnToTheEnd) {
    // Marking id 4 marks both of its rows, so the counts in memory lose track of the table.
    auto twin = Question(4, 2, 1);
    twin.Domanda = "domanda 4 (la gemella)";
    MakeHandMadeBank(
        file_, {Question(4, 2, 1), twin, Question(5, 2, 1), Question(6, 2, 1), Question(7, 3, 2)});
    // The first draw takes the first row, the later ones the last row the counts promise.
    bool first = true;
    CQuiz quiz([&] { return std::exchange(first, false) ? 0.0 : 0.999; });
    quiz.ApriConnessione({file_, kPassword});

    const FiltroDomande twoAnswers{2, "", 1, 3, 1, nullopt};
    const auto drawn = DrawAll(quiz, twoAnswers);
    EXPECT_EQ(std::multiset<std::int64_t>(drawn.begin(), drawn.end()),
              (std::multiset<std::int64_t>{4, 5, 6, 7}));
    EXPECT_EQ(Undrawn(file_, twoAnswers), 0) << "the quiz gave up while questions were left";
}

struct RaceCase {
    const char* name;
    FiltroDomande filtro;
};

void PrintTo(const RaceCase& c, std::ostream* os) {
    *os << c.name;
}

const RaceCase kRaces[] = {
    {"WithoutCategory", {2, "", 1, 3, 1, nullopt}},
    {"WithCategory", {2, "Storia", 1, 3, 1, nullopt}},
};

class RecountRace : public Recount, public testing::WithParamInterface<RaceCase> {};

TEST_P(RecountRace, RowsRemovedBetweenTheCountAndTheReadDoNotEndTheQuestions) {
    MakeBank(file_, {Question(1, 2, 1), Question(2, 2, 1), Question(3, 2, 1)});
    Database other;
    other.Open({file_, kPassword, std::chrono::seconds(1)});
    // The random number is taken between counting the rows and reading the chosen one: that
    // is when another program takes away the last two rows.
    int calls = 0;
    CQuiz quiz([&] {
        if (calls++ == 0)
            other.Execute(SqlStatement("Update TabDomande set Estratta=1 where idDomanda>1"));
        return 0.999;
    });
    quiz.ApriConnessione({file_, kPassword});

    const auto& f = GetParam().filtro;
    quiz.EstraiDomanda(f.nRisp, f.Cat, f.Diffmin, f.DiffMax, f.TipoDom, f.Estrat);
    EXPECT_EQ(quiz.Domanda, "domanda 1");
    quiz.EstraiDomanda(f.nRisp, f.Cat, f.Diffmin, f.DiffMax, f.TipoDom, f.Estrat);
    EXPECT_EQ(quiz.Domanda, "") << "every question is drawn now";
}

INSTANTIATE_TEST_SUITE_P(EstraiDomanda, RecountRace, testing::ValuesIn(kRaces),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
