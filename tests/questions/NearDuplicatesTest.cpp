#include "NearDuplicates.h"
#include "ContentWords.h"

#include <gtest/gtest.h>

using namespace quirzo::bank;

namespace {

struct WordsCase {
    const char* name;
    const char* text;
    std::vector<std::string> words;
};

void PrintTo(const WordsCase& c, std::ostream* os) {
    *os << c.name;
}

const WordsCase kWords[] = {
    {"ArticleAndPluralFold", "Un'orchidea, alle orchidee", {"orchide", "orchide"}},
    {"AccentsAndCaseFold", "Karel ČAPEK, Città, perché", {"karel", "capek", "citt"}},
    {"TypographicQuotesSeparate",
     "L’«Uomo vitruviano» — di “Leonardo”…",
     {"uom", "vitruvian", "leonard"}},
    {"QuestionWordsAndVerbsGo", "Chi è? Qual è? Quanti ne ha?", {}},
    {"NumbersAndShortWordsStay", "Nel 1954, 3 re", {"1954", "3", "re"}},
    {"OtherAlphabetsStay", "Il numero π greco", {"numer", "π", "grec"}},
};

class ContentWordsTest : public testing::TestWithParam<WordsCase> {};

TEST_P(ContentWordsTest, KeepsTheWordsThatCarryTheMeaning) {
    EXPECT_EQ(ContentWords(GetParam().text), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(NearDuplicates, ContentWordsTest, testing::ValuesIn(kWords),
                         [](const auto& info) { return std::string(info.param.name); });

struct Q {
    const char* domanda;
    const char* giusta;
    std::vector<std::string> sbagliate;
};

enum class Expect { Nothing, SameFact, SameChoices, GivenAway };

struct PairCase {
    const char* name;
    Q first;
    Q second;
    Expect expect;
};

void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

const PairCase kPairs[] = {
    {"SameFactReworded",
     {"Chi ha composto le musiche de \"Il buono, il brutto, il cattivo\"?",
      "Ennio Morricone",
      {"Nino Rota", "Riz Ortolani", "Armando Trovajoli"}},
     {"Chi compose la colonna sonora de \"Il buono, il brutto, il cattivo\"?",
      "Ennio Morricone",
      {"Nino Rota", "Riz Ortolani", "Armando Trovajoli"}},
     Expect::SameFact},
    {"SameFactWithTheAnswerInAnotherForm",
     {"Da quale tipo di pianta si ricava la vaniglia?",
      "Un'orchidea",
      {"Una palma", "Un giglio", "Una leguminosa"}},
     {"A quale famiglia di piante appartiene la vaniglia?",
      "Alle orchidee",
      {"Alle palme", "Alle leguminose", "Alle rosacee"}},
     Expect::SameFact},
    {"SameFactInCapitals",
     {"In quale anno iniziarono le trasmissioni televisive della RAI?", "1954", {"1950", "1961"}},
     {"IN CHE ANNO INIZIARONO LE TRASMISSIONI TELEVISIVE DELLA RAI?", "1954", {"1946", "1964"}},
     Expect::SameFact},
    {"SameAnswerOtherFact",
     {"In quale città si trova il Colosseo?", "Roma", {"Milano", "Napoli"}},
     {"Qual è la capitale d'Italia?", "Roma", {"Milano", "Napoli"}},
     Expect::Nothing},
    {"SameSubjectOtherAnswer",
     {"Chi ha diretto il film \"La vita è bella\"?", "Roberto Benigni", {"Nanni Moretti"}},
     {"Chi compose la musica del film \"La vita è bella\"?", "Nicola Piovani", {"Nino Rota"}},
     Expect::Nothing},
    {"SameChoicesForAnotherQuestion",
     {"Chi fu il primo imperatore romano?", "Augusto", {"Giulio Cesare", "Nerone", "Traiano"}},
     {"Di chi era amico e consigliere Mecenate?",
      "Augusto",
      {"Traiano", "Nerone", "Giulio Cesare"}},
     Expect::SameChoices},
    {"TwoOfThreeChoicesAreNotTheSame",
     {"Quale città ospita la Mole Antonelliana?", "Torino", {"Milano", "Roma", "Genova"}},
     {"Quale città fu la prima capitale d'Italia?", "Torino", {"Milano", "Roma", "Firenze"}},
     Expect::Nothing},
    {"AnswerInTheOtherText",
     {"Quale nazionale vinse il Campionato europeo di calcio del 1968?",
      "Italia",
      {"Jugoslavia", "Germania"}},
     {"Con quale nome è ricordato l'Europeo di calcio vinto dall'Italia nel 2021?",
      "Euro 2020",
      {"Euro 2021"}},
     Expect::GivenAway},
    {"AnswerInTheEarlierText",
     {"Con quale nome è ricordato l'Europeo di calcio vinto dall'Italia nel 2021?",
      "Euro 2020",
      {"Euro 2021"}},
     {"Quale nazionale vinse il Campionato europeo di calcio del 1968?",
      "Italia",
      {"Jugoslavia", "Germania"}},
     Expect::GivenAway},
    {"AnswerInTheOtherTextOnAnotherSubject",
     {"Qual è la capitale della Francia?", "Parigi", {"Lione"}},
     {"Quale fiume attraversa Parigi?", "Senna", {"Loira"}},
     Expect::Nothing},
    {"TrueOrFalseFrameGivesNothingAway",
     {"Vero o falso: il leone è un felino.", "Vero", {"Falso"}},
     {"Vero o falso: il leone è un erbivoro.", "Falso", {"Vero"}},
     Expect::Nothing},
};

class NearDuplicatePairTest : public testing::TestWithParam<PairCase> {};

LocatedQuestion Located(const Q& q, const char* file, int line) {
    QuestionRow row;
    row.Domanda = q.domanda;
    row.RispostaGiusta = q.giusta;
    row.Risposte = q.sbagliate;
    return {row, {file, line}};
}

TEST_P(NearDuplicatePairTest, WarnsOnceAtTheLaterQuestionNamingTheEarlier) {
    const auto warnings =
        FindNearDuplicates({Located(GetParam().first, "storia.csv", 12),
                            Located({"Quanti anni dura un lustro?", "5", {"10"}}, "storia.csv", 13),
                            Located(GetParam().second, "sport.csv", 40)});
    if (GetParam().expect == Expect::Nothing) {
        for (const auto& w : warnings)
            ADD_FAILURE() << w.ToString();
        return;
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].where.ToString(), "sport.csv:40");
    EXPECT_NE(warnings[0].message.find("storia.csv:12"), std::string::npos) << warnings[0].message;
    const char* kind = GetParam().expect == Expect::SameFact      ? "may ask the same"
                       : GetParam().expect == Expect::SameChoices ? "the same choices"
                                                                  : "answer";
    EXPECT_NE(warnings[0].message.find(kind), std::string::npos) << warnings[0].message;
}

INSTANTIATE_TEST_SUITE_P(NearDuplicates, NearDuplicatePairTest, testing::ValuesIn(kPairs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
