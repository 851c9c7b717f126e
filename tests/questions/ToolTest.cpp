#include "QuestionFile.h"
#include "ToolFixture.h"
#include "questions/CQuiz.h"
#include "questions/Schema.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace quirzo;
using namespace quirzo::testing_bank;
namespace fs = std::filesystem;

namespace {

TEST_F(Tool, BuildMakesTheBankTheGameOpens) {
    fs::copy_file(kFixtures / "estratto.csv", sources_ / "estratto.csv");
    const auto built = Run({"build"});
    ASSERT_EQ(built.code, 0) << built.err;
    EXPECT_NE(built.out.find("8 questions"), std::string::npos) << built.out;

    CQuiz quiz([] { return 0.0; });
    quiz.ApriConnessione({bank_, kPassword});
    quiz.EstraiDomanda(4, "Arte", 1, 1, 1, std::nullopt);
    EXPECT_EQ(quiz.Domanda, "Chi dipinse \"Notte stellata\"?");
    EXPECT_EQ(quiz.Risposta(0), "Vincent van Gogh");
    EXPECT_EQ(quiz.Risposta(3), "Paul Cézanne");
}

TEST_F(Tool, RebuildKeepsTheRecordsAndWritesNothingWhenTheQuestionsAreCurrent) {
    fs::copy_file(kFixtures / "estratto.csv", sources_ / "estratto.csv");
    ASSERT_EQ(Run({"build"}).code, 0);
    {
        CQuiz quiz([] { return 0.0; });
        quiz.ApriConnessione({bank_, kPassword});
        quiz.WriteTopTen("D'Amico", 17, 1, 6);
    }
    const std::string before = Bytes(bank_);
    const auto same = Run({"build"});
    EXPECT_EQ(same.code, 0);
    EXPECT_NE(same.out.find("up to date"), std::string::npos) << same.out;
    EXPECT_EQ(Bytes(bank_), before);

    AddSource("nuove.csv", kHeader + "5000,Nuove,2,1,2,Una nuova domanda?,Sì,No,,,\n");
    const auto changed = Run({"build"});
    ASSERT_EQ(changed.code, 0) << changed.err;
    EXPECT_NE(changed.out.find("9 questions"), std::string::npos) << changed.out;
    EXPECT_NE(changed.out.find("1 top-ten records kept"), std::string::npos) << changed.out;

    CQuiz quiz([] { return 0.0; });
    quiz.ApriConnessione({bank_, kPassword});
    EXPECT_EQ(quiz.ReadTopTen("rounds")[0][0], "D'Amico");
    quiz.EstraiDomanda(2, "Nuove", std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(quiz.Domanda, "Una nuova domanda?");
}

TEST_F(Tool, RebuildWhileTheGameRunsAsksNoQuestionTwice) {
    std::string questions = kHeader;
    for (int id = 1; id <= 6; ++id)
        questions +=
            std::to_string(id) + ",Prova,1,1,2,Domanda " + std::to_string(id) + "?,Sì,No,,,\n";
    AddSource("prova.csv", questions);
    ASSERT_EQ(Run({"build"}).code, 0);

    CQuiz game([] { return 0.0; });
    game.ApriConnessione({bank_, kPassword});
    std::vector<std::string> asked;
    auto draw = [&] {
        game.EstraiDomanda(2, "", 1, 3, 1, std::nullopt);
        if (!game.Domanda.empty()) asked.push_back(game.Domanda);
        return !game.Domanda.empty();
    };
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(draw());

    // While the game runs: one question asked is reworded, one not asked goes, one comes.
    std::string changed = kHeader + "1,Prova,1,1,2,Domanda 1 riscritta?,Sì,No,,,\n";
    for (int id = 2; id <= 5; ++id)
        changed +=
            std::to_string(id) + ",Prova,1,1,2,Domanda " + std::to_string(id) + "?,Sì,No,,,\n";
    changed += "7,Prova,1,1,2,Domanda 7?,Sì,No,,,\n";
    AddSource("prova.csv", changed);
    const auto rebuilt = Run({"build"});
    ASSERT_EQ(rebuilt.code, 0) << rebuilt.err;

    while (draw()) {
        ASSERT_LT(asked.size(), 20u);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"Domanda 1?", "Domanda 2?", "Domanda 3?",
                                               "Domanda 4?", "Domanda 5?", "Domanda 7?"}));
}

TEST_F(Tool, BuildWithoutSourcesMakesAnEmptyBankAndWarns) {
    const auto built = Run({"build"});
    ASSERT_EQ(built.code, 0) << built.err;
    EXPECT_NE(built.err.find("warning: no question files"), std::string::npos) << built.err;
    CQuiz quiz([] { return 0.0; });
    quiz.ApriConnessione({bank_, kPassword});
    quiz.EstraiDomanda(2, "", 1, 3, 1, std::nullopt);
    EXPECT_TRUE(quiz.Domanda.empty());
}

TEST_F(Tool, BuildAndValidateRefuseBadSourcesAndWriteNothing) {
    fs::copy_file(kFixtures / "errori.csv", sources_ / "errori.csv");
    const std::string listing = Listing();
    for (const char* command : {"build", "validate"}) {
        const auto result = Run({command});
        EXPECT_EQ(result.code, 1) << command;
        EXPECT_NE(result.err.find((sources_ / "errori.csv").string() + ":3: missing answer"),
                  std::string::npos)
            << result.err;
        EXPECT_NE(result.err.find("14 problems found; nothing was written."), std::string::npos)
            << result.err;
        EXPECT_EQ(Listing(), listing) << command << " wrote something";
    }
}

TEST_F(Tool, ValidateWarnsOfNearDuplicatesAndStillPasses) {
    AddSource("storia.csv", kHeader + "1,Storia,1,1,2,In che anno iniziarono le trasmissioni "
                                      "televisive della RAI?,1954,1950,,,\n");
    AddSource("tecnologia.csv", kHeader + "2,Tecnologia,1,1,2,In quale anno iniziarono le "
                                          "trasmissioni televisive della RAI?,1954,1961,,,\n");
    const auto result = Run({"validate"});
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_NE(result.err.find((sources_ / "tecnologia.csv").string() +
                              ":2: warning: may ask the same as " +
                              (sources_ / "storia.csv").string() + ":2"),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.out.find("no problems found; 1 warning"), std::string::npos) << result.out;
}

TEST_F(Tool, BadSourcesLeaveAnExistingBankAsItWas) {
    fs::copy_file(kFixtures / "estratto.csv", sources_ / "estratto.csv");
    ASSERT_EQ(Run({"build"}).code, 0);
    const std::string before = Bytes(bank_);
    AddSource("rotto.csv", kHeader + "1,X,1,1,3,Manca?,Sì,No,,,\n");
    EXPECT_EQ(Run({"build"}).code, 1);
    EXPECT_EQ(Bytes(bank_), before);
}

TEST_F(Tool, BuildWithAnotherPasswordLeavesTheBankAsItWas) {
    MakeBank(bank_, {Question(1, 2, 1)}, "vecchia");
    const std::string before = Bytes(bank_);
    fs::copy_file(kFixtures / "estratto.csv", sources_ / "estratto.csv");
    const auto result = Run({"build"});
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.err.find("the password is wrong"), std::string::npos) << result.err;
    EXPECT_EQ(Bytes(bank_), before);
}

TEST_F(Tool, MissingSettingsAreReportedInEnglish) {
    fs::remove(program_ / "quirzo.ini");
    const auto result = Run({"build"});
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.err.find("Cannot read the settings file"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("missing or unreadable"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(bank_));
}

TEST_F(Tool, ImportNumbersTriviaQuestionsAfterTheHighestIdAndRefusesDuplicates) {
    fs::copy_file(kFixtures / "estratto.csv", sources_ / "estratto.csv");
    const auto json = folder_.path() / "otdb.json";
    std::ofstream(json) << R"({"results":[
        {"type":"boolean","difficulty":"easy","category":"Storia",
         "question":"Roma fu fondata nel 753 a.C.?","correct_answer":"Vero",
         "incorrect_answers":["Falso"]},
        {"type":"multiple","difficulty":"hard","category":"Science: Computers",
         "question":"Chi scrisse &quot;Il C&quot;?","correct_answer":"Kernighan e Ritchie",
         "incorrect_answers":["Knuth","Stroustrup","Wirth"]}]})";
    const auto imported = Run({"import", json.string()});
    ASSERT_EQ(imported.code, 0) << imported.err;

    // Storia already lives in estratto.csv; the new category gets its own file.
    const auto estratto = bank::LoadQuestionFile(sources_ / "estratto.csv");
    ASSERT_TRUE(estratto.problems.empty());
    ASSERT_EQ(estratto.questions.size(), 9u);
    EXPECT_EQ(estratto.questions.back().row.idDomanda, 3005);
    const auto computers = bank::LoadQuestionFile(sources_ / "science-computers.csv");
    ASSERT_EQ(computers.questions.size(), 1u);
    EXPECT_EQ(computers.questions[0].row.idDomanda, 3006);
    EXPECT_EQ(computers.questions[0].row.Domanda, "Chi scrisse \"Il C\"?");
    EXPECT_EQ(Run({"validate"}).code, 0);

    const std::string listing = Listing();
    const std::string before = Bytes(sources_ / "estratto.csv");
    const auto again = Run({"import", json.string()});
    EXPECT_EQ(again.code, 1);
    EXPECT_NE(again.err.find("duplicate question"), std::string::npos) << again.err;
    EXPECT_EQ(Listing(), listing);
    EXPECT_EQ(Bytes(sources_ / "estratto.csv"), before);
}

TEST_F(Tool, UnknownCommandsAndOptionsShowTheUsage) {
    EXPECT_EQ(Run({"bake"}).code, 2);
    EXPECT_EQ(Run({"build", "--frobnicate"}).code, 2);
    const auto help = Run({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("Usage: quirzo-questions"), std::string::npos);
}

} // namespace
