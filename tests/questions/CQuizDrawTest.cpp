#include "BankFixture.h"
#include "questions/CQuiz.h"
#include "questions/Schema.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <deque>
#include <memory>
#include <random>
#include <set>

using namespace quirzo;
using namespace quirzo::testing_bank;
namespace fs = std::filesystem;
using std::nullopt;

namespace {

struct TestoFiltro {
    const char* name;
    FiltroDomande filtro;
    const char* text;
};

void PrintTo(const TestoFiltro& c, std::ostream* os) {
    *os << c.name;
}

const TestoFiltro kTesti[] = {
    {"AllAbsent", {}, "Select * From TabDomande Where 1=1 and TipologiaDomanda=1 and Estratta=0"},
    {"FourAnswerRope",
     {4, "", 2, 3, 1, nullopt},
     "Select * From TabDomande Where 1=1 and Num_Risposte>=4 and Difficolta>=2 and "
     "Difficolta<=3 and TipologiaDomanda=1 and Estratta=0"},
    {"EstratZeroLikeAbsent",
     {4, "", 1, 2, 1, 0},
     "Select * From TabDomande Where 1=1 and Num_Risposte>=4 and Difficolta>=1 and "
     "Difficolta<=2 and TipologiaDomanda=1 and Estratta=0"},
    {"EveryCondition",
     {2, "Geografia", 1, 3, 2, 1},
     "Select * From TabDomande Where 1=1 and Num_Risposte>=2 and Categoria='Geografia' and "
     "Difficolta>=1 and Difficolta<=3 and TipologiaDomanda=2 and Estratta=1"},
    {"QuoteInCategory",
     {nullopt, "Cultura dell'Ottocento", nullopt, nullopt, nullopt, nullopt},
     "Select * From TabDomande Where 1=1 and Categoria='Cultura dell''Ottocento' and "
     "TipologiaDomanda=1 and Estratta=0"},
};

class FiltroTextTest : public testing::TestWithParam<TestoFiltro> {};

TEST_P(FiltroTextTest, ShowsTheStatementWithItsValues) {
    EXPECT_EQ(GetParam().filtro.Select().Text(), GetParam().text);
    std::string count = GetParam().text;
    count.replace(0, 8, "Select count(*)");
    EXPECT_EQ(GetParam().filtro.Count().Text(), count);
}

INSTANTIATE_TEST_SUITE_P(FiltroDomande, FiltroTextTest, testing::ValuesIn(kTesti),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FiltroDomande, BindsTheCategoryInsteadOfWritingItIntoTheStatement) {
    const auto select =
        FiltroDomande{nullopt, "x' or '1'='1", nullopt, nullopt, nullopt, nullopt}.Select();
    EXPECT_EQ(select.Sql().find("x'"), std::string::npos);
    ASSERT_EQ(select.Params().size(), 3u);
    EXPECT_EQ(std::get<std::string>(select.Params()[0]), "x' or '1'='1");
}

/// A bank in a temporary folder and a quiz opened on it with a chosen random source.
class Banca : public testing::Test {
protected:
    void Apri(const std::vector<bank::QuestionRow>& rows, RandomSource random) {
        file_ = folder_.path() / schema::kFileName;
        if (!fs::exists(file_)) MakeBank(file_, rows);
        quiz_ = std::make_unique<CQuiz>(std::move(random));
        quiz_->ApriConnessione({file_, kPassword, std::chrono::seconds(1)});
    }

    /// Draws with the filter until nothing is left; the ids in the order drawn.
    std::vector<std::int64_t> SvuotaFiltro(const FiltroDomande& f) {
        std::vector<std::int64_t> ids;
        for (int guard = 0; guard < 1000; ++guard) {
            quiz_->EstraiDomanda(f.nRisp, f.Cat, f.Diffmin, f.DiffMax, f.TipoDom, f.Estrat);
            if (quiz_->Domanda.empty()) break;
            ids.push_back(std::stoll(quiz_->Domanda.substr(quiz_->Domanda.find(' ') + 1)));
        }
        return ids;
    }

    TempFolder folder_;
    fs::path file_;
    std::unique_ptr<CQuiz> quiz_;
};

std::vector<bank::QuestionRow> Varied() {
    // Every mix of 2..5 answers and difficulty 1..3, in two categories, plus a type-2 row.
    std::vector<bank::QuestionRow> rows;
    std::int64_t id = 1;
    for (int answers = 2; answers <= 5; ++answers)
        for (int difficolta = 1; difficolta <= 3; ++difficolta)
            for (const char* categoria : {"Storia", "Cultura dell'Ottocento"})
                rows.push_back(Question(id++, answers, difficolta, categoria));
    rows.push_back(Question(id++, 4, 2, "Storia", 2));
    return rows;
}

struct FiltroCaso {
    const char* name;
    FiltroDomande filtro;
    std::function<bool(const bank::QuestionRow&)> matches;
};

void PrintTo(const FiltroCaso& c, std::ostream* os) {
    *os << c.name;
}

const FiltroCaso kFiltri[] = {
    {"FourAnswerRope",
     {4, "", 2, 3, 1, nullopt},
     [](const auto& r) {
         return r.Num_Risposte >= 4 && r.Difficolta >= 2 && r.TipologiaDomanda == 1;
     }},
    {"TwoAnswerRope",
     {2, "", 1, 3, 1, nullopt},
     [](const auto& r) { return r.TipologiaDomanda == 1; }},
    {"AllAbsentMeansTypeOne", {}, [](const auto& r) { return r.TipologiaDomanda == 1; }},
    {"CategoryWithQuote",
     {3, "Cultura dell'Ottocento", nullopt, 2, nullopt, 0},
     [](const auto& r) {
         return r.Categoria == "Cultura dell'Ottocento" && r.Num_Risposte >= 3 && r.Difficolta <= 2;
     }},
    {"TypeTwo",
     {nullopt, "", nullopt, nullopt, 2, nullopt},
     [](const auto& r) { return r.TipologiaDomanda == 2; }},
};

class FiltroDrawTest : public Banca, public testing::WithParamInterface<FiltroCaso> {};

TEST_P(FiltroDrawTest, DrawsEveryMatchingRowOnceThenNothing) {
    const auto rows = Varied();
    std::mt19937 generator(7);
    Apri(rows, [&] { return std::uniform_real_distribution<double>(0, 1)(generator); });
    std::set<std::int64_t> expected;
    for (const auto& r : rows)
        if (GetParam().matches(r)) expected.insert(r.idDomanda);

    const auto drawn = SvuotaFiltro(GetParam().filtro);
    EXPECT_EQ(drawn.size(), expected.size()) << "a row was drawn twice";
    EXPECT_EQ(std::set<std::int64_t>(drawn.begin(), drawn.end()), expected);
    EXPECT_TRUE(quiz_->Domanda.empty());
    const auto& f = GetParam().filtro;
    EXPECT_EQ(
        quiz_->EstraiDomandaShuffle(f.nRisp, f.Cat, f.Diffmin, f.DiffMax, f.TipoDom, f.Estrat), 0);
    EXPECT_TRUE(quiz_->Domanda.empty());
}

INSTANTIATE_TEST_SUITE_P(EstraiDomanda, FiltroDrawTest, testing::ValuesIn(kFiltri),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Banca, RowKIsTheRowTheStatementGivesWithLimitAndOffset) {
    // Several questions in each group of answers, difficulty and type.
    auto rows = Varied();
    for (auto extra = Varied(); auto& row : extra) {
        row.idDomanda += 100;
        row.Domanda += " bis";
        rows.push_back(row);
    }
    double next = 0;
    Apri(rows, [&] { return next; });
    // Another program marks everything drawn; Estrat 1 then draws without changing anything.
    Database other;
    other.Open({file_, kPassword});
    other.Execute(SqlStatement("Update TabDomande set Estratta=1"));

    const FiltroDomande filtri[] = {{4, "", 2, 3, 1, 1},
                                    {3, "", 1, 3, 1, 1},
                                    {nullopt, "", nullopt, nullopt, nullopt, 1},
                                    {nullopt, "", 2, 2, 2, 1},
                                    {5, "", nullopt, 1, nullopt, 1}};
    for (const auto& f : filtri) {
        const auto n = other.QueryInteger(f.Count());
        ASSERT_GT(n, 0) << f.Select().Text();
        for (std::int64_t k = 0; k < n; ++k) {
            next = (static_cast<double>(k) + 0.5) / static_cast<double>(n);
            quiz_->EstraiDomanda(f.nRisp, f.Cat, f.Diffmin, f.DiffMax, f.TipoDom, f.Estrat);
            auto statement = f.Select();
            statement.Append(" Limit 1 Offset ?", k);
            EXPECT_EQ(quiz_->Domanda, other.Query(statement).Text("Domanda")) << statement.Text();
        }
    }
}

TEST_F(Banca, SeesWhatAnotherProgramChangesWhileTheBankIsOpen) {
    Apri({Question(1, 2, 1), Question(2, 2, 1), Question(5, 2, 1), Question(6, 3, 2)},
         [] { return 0.0; });
    quiz_->EstraiDomanda(2, "", nullopt, nullopt, nullopt, nullopt);
    ASSERT_EQ(quiz_->Domanda, "domanda 1");

    Database other;
    other.Open({file_, kPassword});
    other.Execute(SqlStatement("Update TabDomande set Estratta=1 where idDomanda<>5"));
    {
        Database::Transaction transaction(other);
        bank::InsertQuestions(other, {Question(9, 4, 3)});
        transaction.Commit();
    }
    const auto drawn = SvuotaFiltro({});
    EXPECT_EQ(std::set<std::int64_t>(drawn.begin(), drawn.end()), (std::set<std::int64_t>{5, 9}));
}

TEST_F(Banca, DrawnQuestionsComeBackAfterARestartAndWithEstratOne) {
    Apri({Question(1, 2, 1), Question(2, 2, 1)}, [] { return 0.0; });
    EXPECT_EQ(SvuotaFiltro({}).size(), 2u);
    quiz_->EstraiDomanda(nullopt, "", nullopt, nullopt, nullopt, 1);
    EXPECT_FALSE(quiz_->Domanda.empty()) << "Estrat 1 asks for questions already drawn";

    Apri({}, [] { return 0.0; }); // the next start of the program
    EXPECT_EQ(SvuotaFiltro({}).size(), 2u);
}

TEST_F(Banca, LoadsTheRowIntoTheSlotsAndLeavesTheRestEmpty) {
    auto row = Question(30, 2, 3, "Arte");
    row.Risposte[4] = "never read: beyond Num_Risposte";
    Apri({row}, [] { return 0.0; });
    quiz_->EstraiDomanda(2, "", nullopt, nullopt, nullopt, nullopt);
    EXPECT_EQ(quiz_->Domanda, "domanda 30");
    EXPECT_EQ(quiz_->NumRisp, 2);
    EXPECT_EQ(quiz_->Categoria, "Arte");
    EXPECT_EQ(quiz_->Difficolta, 3);
    EXPECT_EQ(quiz_->TipoDomanda, 1);
    EXPECT_EQ(quiz_->PosizioneRisposta, 0);
    EXPECT_EQ(quiz_->Risposta(0), "giusta 30");
    EXPECT_EQ(quiz_->Risposta(1), "sbagliata 30.1");
    for (std::int16_t i = 2; i <= 11; ++i)
        EXPECT_EQ(quiz_->Risposta(i), "") << i;
    EXPECT_EQ(quiz_->Risposta(-1), "");
    EXPECT_EQ(quiz_->Risposta(12), "");
}

TEST_F(Banca, TheRandomNumberChoosesTheRowAndTheSlot) {
    // r close to 1 takes the last row of the result and the last slot of the rope.
    std::deque<double> numbers{0.9999, 0.9999};
    Apri({Question(1, 5, 2), Question(2, 5, 2), Question(3, 5, 2)}, [&] {
        const double r = numbers.front();
        numbers.pop_front();
        return r;
    });
    const auto p = quiz_->EstraiDomandaShuffle(4, "", 2, 3, 1, nullopt);
    EXPECT_EQ(p, 3);
    EXPECT_EQ(quiz_->PosizioneRisposta, 3);
    EXPECT_EQ(quiz_->Domanda, "domanda 3");
    EXPECT_EQ(quiz_->Risposta(3), "giusta 3");
    EXPECT_EQ(quiz_->Risposta(0), "sbagliata 3.3") << "the answer in slot p moves to slot 0";
    EXPECT_EQ(quiz_->Risposta(4), "sbagliata 3.4") << "answers past the rope stay in place";
}

TEST_F(Banca, ShuffleListsTheSlotsAndMarksTheRightOne) {
    std::deque<double> numbers{0.0, 0.5};
    Apri({Question(9, 3, 1)}, [&] {
        const double r = numbers.front();
        numbers.pop_front();
        return r;
    });
    quiz_->EstraiDomanda(3, "", nullopt, nullopt, nullopt, nullopt);
    const auto tabella = quiz_->Shuffle(3);
    EXPECT_EQ(quiz_->PosizioneRisposta, 1);
    const TabellaShuffle expected{{{"sbagliata 9.1", "0"},
                                   {"giusta 9", "1"},
                                   {"sbagliata 9.2", "0"},
                                   {"", "0"},
                                   {"", "0"},
                                   {"", "0"},
                                   {"", "0"},
                                   {"", "0"},
                                   {"", "0"},
                                   {"", "0"},
                                   {"", "0"}}};
    EXPECT_EQ(tabella, expected);
}

class ShuffleUniformityTest : public Banca, public testing::WithParamInterface<std::int16_t> {};

TEST_P(ShuffleUniformityTest, PutsTheRightAnswerInEverySlotAboutEquallyOften) {
    const std::int16_t n = GetParam();
    constexpr int kDraws = 800;
    std::vector<bank::QuestionRow> rows;
    for (int id = 1; id <= kDraws; ++id)
        rows.push_back(Question(id, 5, 2));
    std::mt19937 generator(12345);
    Apri(rows, [&] { return std::uniform_real_distribution<double>(0, 1)(generator); });

    std::vector<int> counts(n, 0);
    for (int i = 0; i < kDraws; ++i) {
        const auto p = quiz_->EstraiDomandaShuffle(n, "", nullopt, nullopt, nullopt, nullopt);
        ASSERT_GE(p, 0);
        ASSERT_LT(p, n);
        ASSERT_EQ(quiz_->Risposta(p).rfind("giusta", 0), 0u) << "slot " << p;
        ++counts[p];
    }
    // Within five standard deviations of an even share.
    const double share = static_cast<double>(kDraws) / n;
    const double sigma = std::sqrt(kDraws * (1.0 / n) * (1.0 - 1.0 / n));
    for (int slot = 0; slot < n; ++slot)
        EXPECT_NEAR(counts[slot], share, 5 * sigma) << "slot " << slot;
}

INSTANTIATE_TEST_SUITE_P(EstraiDomandaShuffle, ShuffleUniformityTest,
                         testing::Values<std::int16_t>(2, 3, 4),
                         [](const auto& info) { return std::to_string(info.param) + "Answers"; });

TEST_F(Banca, EveryMatchingQuestionIsAboutEquallyLikely) {
    std::mt19937 generator(99);
    Apri({Question(1, 2, 1), Question(2, 2, 1), Question(3, 2, 1), Question(4, 2, 1)},
         [&] { return std::uniform_real_distribution<double>(0, 1)(generator); });
    ASSERT_EQ(SvuotaFiltro({}).size(), 4u);
    // Estrat 1 draws among the questions already drawn, which leaves all four in play.
    std::array<int, 4> counts{};
    constexpr int kDraws = 800;
    for (int i = 0; i < kDraws; ++i) {
        quiz_->EstraiDomanda(2, "", nullopt, nullopt, nullopt, 1);
        ++counts[quiz_->Domanda.back() - '1'];
    }
    for (int count : counts)
        EXPECT_NEAR(count, kDraws / 4, 5 * std::sqrt(kDraws * 0.25 * 0.75));
}

} // namespace
