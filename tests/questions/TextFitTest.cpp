#include "TextFit.h"

#include <gtest/gtest.h>

using namespace quirzo::bank;

namespace {

// The Tahoma-metric fonts of the game (Debian fonts-wine).
const std::filesystem::path kFonts = "/usr/share/wine/fonts";

LocatedQuestion Located(const std::string& domanda, const std::string& giusta, int line) {
    QuestionRow row;
    row.Domanda = domanda;
    row.RispostaGiusta = giusta;
    row.Num_Risposte = 2;
    row.Risposte = {"No", "", "", ""};
    return {row, {"prova.csv", line}};
}

TEST(CheckTextFit, FlagsTextsTooLongForTheirLabelsOnly) {
    if (!std::filesystem::exists(kFonts / "tahomabd.ttf")) GTEST_SKIP() << "fonts-wine missing";
    std::string moltoLunga;
    for (int i = 0; i < 40; ++i)
        moltoLunga += "parola ";
    const auto problems = CheckTextFit({Located("Qual è il fiume più lungo d'Italia?", "Po", 2),
                                        Located(moltoLunga, "Po", 3),
                                        Located("Breve?", "Precipitevolissimevolmente", 4),
                                        Located("Breve?",
                                                "Una risposta lunghissima che va a capo su molte "
                                                "più righe di quante ne possa contenere "
                                                "l'etichetta",
                                                5)},
                                       kFonts);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].where.line, 3);
    EXPECT_NE(problems[0].message.find("Domanda takes"), std::string::npos);
    EXPECT_EQ(problems[1].where.line, 4);
    EXPECT_NE(problems[1].message.find("\"Precipitevolissimevolmente\" is wider"),
              std::string::npos);
    EXPECT_EQ(problems[2].where.line, 5);
}

TEST(CheckTextFit, AMissingFontIsOneProblemNotACrash) {
    const auto problems = CheckTextFit({Located("Breve?", "Sì", 2)}, "/nessuna/cartella");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].message.find("cannot load the font"), std::string::npos);
}

} // namespace
