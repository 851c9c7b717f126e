#include "OpenTrivia.h"

#include <gtest/gtest.h>

using namespace quirzo::bank;

namespace {

struct EntityCase {
    const char* name;
    const char* text;
    const char* decoded;
};

void PrintTo(const EntityCase& c, std::ostream* os) {
    *os << c.name;
}

const EntityCase kEntities[] = {
    {"Quote", "&quot;Guernica&quot;", "\"Guernica\""},
    {"DecimalApostrophe", "l&#039;Italia", "l'Italia"},
    {"HexApostrophe", "l&#x27;x", "l'x"},
    {"AccentsAndAmpersand", "caff&egrave; &amp; t&eacute;", "caffè & té"},
    {"Markup", "&lt;b&gt;", "<b>"},
    {"BeyondLatin1", "&#8364;5", "€5"},
    {"UnknownOrUnterminatedStay", "&unknown; &amp", "&unknown; &amp"},
    {"InvalidCodePointsStay", "R&D; &#0; &#xD800;", "R&D; &#0; &#xD800;"},
};

class EntityTest : public testing::TestWithParam<EntityCase> {};

TEST_P(EntityTest, DecodesCharacterReferences) {
    EXPECT_EQ(DecodeHtmlEntities(GetParam().text), GetParam().decoded);
}

INSTANTIATE_TEST_SUITE_P(OpenTrivia, EntityTest, testing::ValuesIn(kEntities),
                         [](const auto& info) { return std::string(info.param.name); });

constexpr const char* kAnswer = R"({
  "response_code": 0,
  "results": [
    {"type": "multiple", "difficulty": "medium", "category": "Science &amp; Nature",
     "question": "Qual &egrave; il simbolo dell&#039;oro?", "correct_answer": "Au",
     "incorrect_answers": ["Ag", "Or", "Go"]},
    {"type": "boolean", "difficulty": "easy", "category": "History",
     "question": "Roma fu fondata nel 753 a.C.", "correct_answer": "True",
     "incorrect_answers": ["False"]},
    {"type": "multiple", "difficulty": "impossible", "category": "History",
     "question": "?", "correct_answer": "a", "incorrect_answers": ["b"]},
    {"type": "multiple", "difficulty": "hard", "category": "History",
     "correct_answer": "a", "incorrect_answers": ["b"]}
  ]
})";

TEST(OpenTrivia, ReadsQuestionsAndNamesTheEntriesItCannotRead) {
    const auto import = ParseOpenTrivia(kAnswer, "otdb.json");
    ASSERT_EQ(import.questions.size(), 2u);
    const auto& oro = import.questions[0].row;
    EXPECT_EQ(oro.Categoria, "Science & Nature");
    EXPECT_EQ(oro.Domanda, "Qual è il simbolo dell'oro?");
    EXPECT_EQ(oro.Difficolta, 2);
    EXPECT_EQ(oro.TipologiaDomanda, 1);
    EXPECT_EQ(oro.Num_Risposte, 4);
    EXPECT_EQ(oro.RispostaGiusta, "Au");
    EXPECT_EQ(oro.Risposte, (std::vector<std::string>{"Ag", "Or", "Go"}));
    const auto& roma = import.questions[1].row;
    EXPECT_EQ(roma.Num_Risposte, 2);
    EXPECT_EQ(roma.Difficolta, 1);

    ASSERT_EQ(import.problems.size(), 2u);
    EXPECT_EQ(import.problems[0].where.ToString(), "otdb.json:3");
    EXPECT_NE(import.problems[0].message.find("impossible"), std::string::npos);
    EXPECT_EQ(import.problems[1].where.ToString(), "otdb.json:4");
}

TEST(OpenTrivia, TakesABareArrayAndAGivenCategory) {
    const auto import = ParseOpenTrivia(
        R"([{"type":"boolean","difficulty":"hard","category":"Art","question":"Q",
             "correct_answer":"False","incorrect_answers":["True"]}])",
        "a.json", "Arte");
    ASSERT_EQ(import.questions.size(), 1u);
    EXPECT_EQ(import.questions[0].row.Categoria, "Arte");
    EXPECT_EQ(import.questions[0].row.Difficolta, 3);
}

TEST(OpenTrivia, RefusesTextThatIsNotJson) {
    const auto import = ParseOpenTrivia("{\"results\": [", "rotto.json");
    EXPECT_TRUE(import.questions.empty());
    ASSERT_EQ(import.problems.size(), 1u);
    EXPECT_EQ(import.problems[0].where.file, "rotto.json");
}

} // namespace
