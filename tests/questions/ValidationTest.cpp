/*
 * Checks that question files are read and judged correctly. LoadQuestionFile and ParseQuestionCsv
 * give a QuestionFile whose problems hold what parsing found, and Validate adds checks on the
 * parsed questions; AllProblems joins the two lists so a test sees every report. The tests cover a
 * clean excerpt of real questions, one located report per bad line of an error fixture, the
 * accepted headers (one to ten answer columns, in order), a write-and-read round trip through
 * QuestionCsv, and how category names become file names that never clash.
 */
#include "Validation.h"
#include "QuestionFile.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace quirzo::bank;

namespace {

// Folder of the CSV fixtures, taken from the QUIRZO_FIXTURES macro.
const std::filesystem::path kFixtures = QUIRZO_FIXTURES;

// Parse problems come first and Validate's follow, so a bad line can show up twice when both
// stages object to it.
std::vector<Problem> AllProblems(const QuestionFile& file) {
    auto problems = file.problems;
    const auto semantic = Validate(file.questions);
    problems.insert(problems.end(), semantic.begin(), semantic.end());
    return problems;
}

TEST(Validate, AcceptsAnExcerptOfTheRealQuestions) {
    const auto file = LoadQuestionFile(kFixtures / "estratto.csv");
    // Any problem at all fails the test, and the failure shows that problem's own text.
    EXPECT_EQ(file.questions.size(), 8u);
    for (const auto& problem : AllProblems(file))
        ADD_FAILURE() << problem.ToString();
    // The second question checks that a question holding double quotes and an accented answer
    // reads back exactly as written.
    const auto& guernica = file.questions[1].row;
    EXPECT_EQ(guernica.Domanda, "Quale artista spagnolo dipinse \"Guernica\"?");
    EXPECT_EQ(guernica.Risposte[0], "Salvador Dalí");
}

TEST(Validate, ReportsEachErrorWithFileAndLine) {
    const auto path = (kFixtures / "errori.csv").string();
    const std::multimap<int, std::string> expected = {
        {3, "missing answer: Risposta3 is empty"},
        {4, "extra answer: Risposta2 is filled"},
        {5, "idDomanda 40000 is outside the 16-bit range"},
        {6, "Difficolta 4 is outside 1 to 3"},
        {7, "TipologiaDomanda 3 is not 1"},
        {8, "Domanda is empty"},
        {9, "duplicate question: the same Domanda as " + path + ":2"},
        {10, "idDomanda 1 is already used at " + path + ":2"},
        {11, "Categoria is empty"},
        {12, "RispostaGiusta is empty"},
        {13, "Num_Risposte 6 needs Risposta1 to Risposta5 but the file has only 4 answer columns"},
        {14, "Difficolta \"due\" is not a whole number"},
        {15, "the line has 7 fields, the header 11"},
        {16, "Risposta2 repeats another answer"},
    };
    const auto problems = AllProblems(LoadQuestionFile(path));
    for (const auto& [line, fragment] : expected) {
        // A report counts only if its file, its line and a fragment of its message all match, so a
        // right message on the wrong line does not count.
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const Problem& p) {
            return p.where.file == path && p.where.line == line &&
                   p.message.find(fragment) != std::string::npos;
        });
        EXPECT_TRUE(found) << "line " << line << ": " << fragment;
    }
    for (const auto& problem : problems) {
        EXPECT_NE(problem.where.line, 2) << "line 2 is a good question: " << problem.ToString();
    }
    // Every expected fragment was found above, so an equal count means nothing else was reported,
    // not even a second report for a bad line.
    EXPECT_EQ(problems.size(), expected.size()) << "a good line was reported";
}

struct HeaderCase {
    const char* name;
    const char* header;
    // Nonzero is the number of Risposta columns the parser must find.
    int answerColumns; ///< 0: refused
};

// Lets gtest name a failing case by its label instead of dumping the struct's bytes.
void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << c.name;
}

// One and ten columns are accepted. Eleven columns, none, Risposta2 before Risposta1, and the
// accented spelling "Difficoltà" are refused.
const HeaderCase kHeaders[] = {
    {"OneAnswerColumn",
     "idDomanda,Categoria,Difficolta,TipologiaDomanda,Num_Risposte,Domanda,RispostaGiusta,"
     "Risposta1",
     1},
    {"TenAnswerColumns",
     "idDomanda,Categoria,Difficolta,TipologiaDomanda,Num_Risposte,Domanda,RispostaGiusta,"
     "Risposta1,Risposta2,Risposta3,Risposta4,Risposta5,Risposta6,Risposta7,Risposta8,"
     "Risposta9,Risposta10",
     10},
    {"ElevenAnswerColumns",
     "idDomanda,Categoria,Difficolta,TipologiaDomanda,Num_Risposte,Domanda,RispostaGiusta,"
     "Risposta1,Risposta2,Risposta3,Risposta4,Risposta5,Risposta6,Risposta7,Risposta8,"
     "Risposta9,Risposta10,Risposta11",
     0},
    {"NoAnswerColumn",
     "idDomanda,Categoria,Difficolta,TipologiaDomanda,Num_Risposte,Domanda,RispostaGiusta", 0},
    {"AnswerColumnsOutOfOrder",
     "idDomanda,Categoria,Difficolta,TipologiaDomanda,Num_Risposte,Domanda,RispostaGiusta,"
     "Risposta2,Risposta1",
     0},
    {"MisspeltColumn",
     "idDomanda,Categoria,Difficoltà,TipologiaDomanda,Num_Risposte,Domanda,RispostaGiusta,"
     "Risposta1",
     0},
};

class HeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderTest, AcceptsOneToTenAnswerColumnsInOrder) {
    // Only the header, with no question rows, so any problem must come from the header.
    const auto file = ParseQuestionCsv(std::string(GetParam().header) + "\n", "h.csv");
    EXPECT_EQ(file.answerColumns, GetParam().answerColumns);
    if (GetParam().answerColumns == 0) {
        ASSERT_EQ(file.problems.size(), 1u);
        EXPECT_EQ(file.problems[0].where.ToString(), "h.csv:1");
    } else {
        EXPECT_TRUE(file.problems.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(QuestionFile, HeaderTest, testing::ValuesIn(kHeaders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuestionFile, TwoColumnFileHoldsTwoAndThreeAnswerQuestions) {
    const auto file = ParseQuestionCsv(
        "idDomanda,Categoria,Difficolta,TipologiaDomanda,Num_Risposte,Domanda,RispostaGiusta,"
        "Risposta1,Risposta2\n"
        "1,Prova,1,1,2,Due?,Sì,No,\n"
        "2,Prova,1,1,3,Tre?,Sì,No,Forse\n"
        "3,Prova,1,1,4,Quattro?,Sì,No,Forse\n",
        "due.csv");
    const auto problems = Validate(file.questions);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].where.ToString(), "due.csv:4");
}

// Rows written by QuestionCsv must parse with no problems, keep their count and order, and compare
// equal through SameAs.
TEST(QuestionFile, WrittenCsvReadsBackAsTheSameQuestions) {
    const auto original = LoadQuestionFile(kFixtures / "estratto.csv");
    std::vector<QuestionRow> rows;
    for (const auto& q : original.questions)
        rows.push_back(q.row);
    const auto again = ParseQuestionCsv(QuestionCsv(rows), "copia.csv");
    ASSERT_TRUE(again.problems.empty());
    ASSERT_EQ(again.questions.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_TRUE(again.questions[i].row.SameAs(rows[i]));
}

// Slugs are lower-case, lose their accents, turn each run of other characters into one hyphen and
// drop hyphens at the ends. A name with nothing left, such as "../..", becomes "domande".
TEST(QuestionFile, CategorySlugsAreFileNames) {
    EXPECT_EQ(CategorySlug("Cinema e TV"), "cinema-e-tv");
    EXPECT_EQ(CategorySlug("Attualità"), "attualita");
    EXPECT_EQ(CategorySlug("Cultura dell'Ottocento"), "cultura-dell-ottocento");
    EXPECT_EQ(CategorySlug("Entertainment: Film"), "entertainment-film");
    EXPECT_EQ(CategorySlug("../.."), "domande");
}

// Names are handed out in the set's byte order. "Arte" takes arte.csv and "Arte 2" its own slug
// arte-2.csv. "Arte!" also slugs to arte and finds arte-2 taken, so it gets arte-3.csv, and "arte"
// gets arte-4.csv. "!!!" sorts first and takes domande.csv, so "Domande" gets domande-2.csv.
TEST(QuestionFile, CategoriesWhoseSlugsCollideGetFilesOfTheirOwn) {
    const std::map<std::string, std::string> expected = {
        {"Arte", "arte.csv"},     {"Arte 2", "arte-2.csv"}, {"Arte!", "arte-3.csv"},
        {"arte", "arte-4.csv"},   {"Citta", "citta.csv"},   {"Città", "citta-2.csv"},
        {"Musica", "musica.csv"}, {"!!!", "domande.csv"},   {"Domande", "domande-2.csv"},
    };
    std::set<std::string> categories;
    for (const auto& entry : expected)
        categories.insert(entry.first);
    EXPECT_EQ(CategoryFileNames(categories), expected);
}

} // namespace
