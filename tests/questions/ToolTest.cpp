#include "Tool.h"
#include "BankFixture.h"
#include "QuestionFile.h"
#include "questions/CQuiz.h"
#include "questions/Schema.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace quirzo;
using namespace quirzo::testing_bank;
namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = QUIRZO_FIXTURES;

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

/// A program folder with its settings file and a folder of question sources.
class Tool : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(program_);
        fs::create_directory(sources_);
        std::ofstream(program_ / "quirzo.ini") << "# test\ndatabase_password = pantofola\n";
    }

    Outcome Run(std::vector<std::string> args) {
        args.insert(args.end(), {"--sources", sources_.string()});
        std::ostringstream out, err;
        const int code = bank::RunTool(args, program_, out, err);
        return {code, out.str(), err.str()};
    }

    void AddSource(const std::string& name, const std::string& text) {
        std::ofstream(sources_ / name, std::ios::binary) << text;
    }

    std::string Listing() const {
        std::string listing;
        for (const auto& entry : fs::recursive_directory_iterator(folder_.path()))
            listing += entry.path().string() + "\n";
        return listing;
    }

    TempFolder folder_;
    fs::path program_ = folder_.path() / "bin";
    fs::path sources_ = folder_.path() / "questions";
    fs::path bank_ = program_ / schema::kFileName;
};

const std::string kHeader = "idDomanda,Categoria,Difficolta,TipologiaDomanda,Num_Risposte,"
                            "Domanda,RispostaGiusta,Risposta1,Risposta2,Risposta3,Risposta4\n";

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

TEST_F(Tool, ExportGivesBackTheSourceQuestions) {
    fs::copy_file(kFixtures / "estratto.csv", sources_ / "estratto.csv");
    ASSERT_EQ(Run({"build"}).code, 0);
    const auto out = folder_.path() / "export";
    const auto exported = Run({"export", "--out", out.string()});
    ASSERT_EQ(exported.code, 0) << exported.err;

    std::vector<bank::LocatedQuestion> back;
    for (const char* name : {"arte.csv", "geografia.csv", "storia.csv"}) {
        const auto file = bank::LoadQuestionFile(out / name);
        EXPECT_TRUE(file.problems.empty()) << name;
        back.insert(back.end(), file.questions.begin(), file.questions.end());
    }
    const auto original = bank::LoadQuestionFile(sources_ / "estratto.csv").questions;
    ASSERT_EQ(back.size(), original.size());
    for (const auto& q : original) {
        const bool found = std::any_of(back.begin(), back.end(),
                                       [&](const auto& b) { return b.row.SameAs(q.row); });
        EXPECT_TRUE(found) << q.row.Domanda;
    }
}

TEST_F(Tool, StatsCountWhatEachRopeCanDraw) {
    // Arte: two 4-answer questions of difficulty 1: the 4-answer ropes ask difficulty 2 to 3.
    fs::copy_file(kFixtures / "estratto.csv", sources_ / "estratto.csv");
    ASSERT_EQ(Run({"build"}).code, 0);
    const auto stats = Run({"stats"});
    ASSERT_EQ(stats.code, 0) << stats.err;
    std::istringstream lines(stats.out);
    std::string line;
    std::vector<std::string> arte1, all;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::vector<std::string> fields{std::istream_iterator<std::string>(words), {}};
        if (line.starts_with("Arte") && fields.size() == 5 && fields[1] == "1") arte1 = fields;
        if (line.starts_with("all categories")) all = fields;
    }
    EXPECT_EQ(arte1, (std::vector<std::string>{"Arte", "1", "0", "2", "2"})) << stats.out;
    EXPECT_EQ(all, (std::vector<std::string>{"all", "categories", "1-3", "0", "6", "8"}))
        << stats.out;
}

TEST_F(Tool, TopTenListsBothLists) {
    fs::copy_file(kFixtures / "estratto.csv", sources_ / "estratto.csv");
    ASSERT_EQ(Run({"build"}).code, 0);
    {
        CQuiz quiz([] { return 0.0; });
        quiz.ApriConnessione({bank_, kPassword});
        quiz.WriteTopTen("D'Amico", 31, 2, 99);
        quiz.WriteTopTen("Rossi", 12, 0, 6);
    }
    const auto listed = Run({"topten"});
    ASSERT_EQ(listed.code, 0) << listed.err;
    const auto rounds = listed.out.find("by rounds");
    const auto flags = listed.out.find("for flags");
    ASSERT_NE(rounds, std::string::npos);
    ASSERT_NE(flags, std::string::npos);
    const auto rossi = listed.out.find("Rossi");
    const auto damico = listed.out.find("D'Amico");
    EXPECT_TRUE(rounds < rossi && rossi < flags) << listed.out;
    EXPECT_GT(damico, flags) << listed.out;
}

TEST_F(Tool, UnknownCommandsAndOptionsShowTheUsage) {
    EXPECT_EQ(Run({"bake"}).code, 2);
    EXPECT_EQ(Run({"build", "--frobnicate"}).code, 2);
    const auto help = Run({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("Usage: quirzo-questions"), std::string::npos);
}

} // namespace
