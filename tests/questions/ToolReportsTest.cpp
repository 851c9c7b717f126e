// The commands that read the bank: export, stats, topten.
#include "QuestionFile.h"
#include "ToolFixture.h"
#include "questions/CQuiz.h"

#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <set>
#include <sstream>

using namespace quirzo;
using namespace quirzo::testing_bank;
namespace fs = std::filesystem;

namespace {

/// The lines of a report, each split into its words.
std::vector<std::vector<std::string>> Words(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        lines.emplace_back(std::istream_iterator<std::string>(words),
                           std::istream_iterator<std::string>());
    }
    return lines;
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

TEST_F(Tool, ExportKeepsCategoriesWhoseFileNamesCollideApart) {
    AddSource("categorie.csv", kHeader + "1,Arte,1,1,2,Uno?,Sì,No,,,\n"
                                         "2,arte,1,1,2,Due?,Sì,No,,,\n"
                                         "3,Arte!,1,1,2,Tre?,Sì,No,,,\n"
                                         "4,Città,1,1,2,Quattro?,Sì,No,,,\n"
                                         "5,Citta,1,1,2,Cinque?,Sì,No,,,\n"
                                         "6,Arte,1,1,2,Sei?,Sì,No,,,\n");
    ASSERT_EQ(Run({"build"}).code, 0);
    const auto out = folder_.path() / "export";
    const auto exported = Run({"export", "--out", out.string()});
    ASSERT_EQ(exported.code, 0) << exported.err;

    // Every question is on disk once, in a file of its own category only.
    std::multiset<std::string> onDisk;
    for (const auto& file : bank::QuestionFilesIn(out)) {
        const auto loaded = bank::LoadQuestionFile(file);
        EXPECT_TRUE(loaded.problems.empty()) << file;
        std::set<std::string> categories;
        for (const auto& q : loaded.questions) {
            onDisk.insert(q.row.Domanda);
            categories.insert(q.row.Categoria);
        }
        EXPECT_EQ(categories.size(), 1u) << file;
    }
    EXPECT_EQ(onDisk,
              (std::multiset<std::string>{"Uno?", "Due?", "Tre?", "Quattro?", "Cinque?", "Sei?"}));

    // Each count the tool reports is what its file holds, and the total is all of them.
    const std::regex perFile(R"(Exported (\d+) questions? of ".*" to (.*\.csv)\.)");
    int reported = 0;
    std::istringstream lines(exported.out);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (!std::regex_match(line, match, perFile)) continue;
        const auto loaded = bank::LoadQuestionFile(match[2].str());
        EXPECT_EQ(std::to_string(loaded.questions.size()), match[1].str()) << line;
        reported += std::stoi(match[1].str());
    }
    EXPECT_EQ(reported, 6) << exported.out;
    EXPECT_NE(exported.out.find("Exported 6 questions of 5 categories"), std::string::npos)
        << exported.out;
}

TEST_F(Tool, StatsCountWhatEachRopeCanDrawAndMarkWhatItNeverDraws) {
    // Arte: two 4-answer questions of difficulty 1, which the 4-answer ropes never ask.
    fs::copy_file(kFixtures / "estratto.csv", sources_ / "estratto.csv");
    ASSERT_EQ(Run({"build"}).code, 0);
    const auto stats = Run({"stats"});
    ASSERT_EQ(stats.code, 0) << stats.err;
    std::vector<std::string> arte1, arte2, all;
    for (const auto& fields : Words(stats.out)) {
        if (fields.size() == 5 && fields[0] == "Arte" && fields[1] == "1") arte1 = fields;
        if (fields.size() == 5 && fields[0] == "Arte" && fields[1] == "2") arte2 = fields;
        if (fields.size() > 2 && fields[0] == "all" && fields[1] == "categories") all = fields;
    }
    EXPECT_EQ(arte1, (std::vector<std::string>{"Arte", "1", "-", "2", "2"})) << stats.out;
    EXPECT_EQ(arte2, (std::vector<std::string>{"Arte", "2", "0", "0", "0"})) << stats.out;
    EXPECT_EQ(all, (std::vector<std::string>{"all", "categories", "any", "0", "6", "8"}))
        << stats.out;
    EXPECT_NE(stats.out.find("difficulty 2 to 3 only"), std::string::npos) << stats.out;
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
    EXPECT_EQ(listed.out.find("No records"), std::string::npos) << listed.out;
}

TEST_F(Tool, TopTenSaysWhenAListHasNoRecords) {
    fs::copy_file(kFixtures / "estratto.csv", sources_ / "estratto.csv");
    ASSERT_EQ(Run({"build"}).code, 0);
    auto noRecordLines = [](const std::string& text) {
        int n = 0;
        for (const auto& fields : Words(text))
            n += fields.size() >= 2 && fields[0] == "No" && fields[1] == "records.";
        return n;
    };
    const auto empty = Run({"topten"});
    ASSERT_EQ(empty.code, 0) << empty.err;
    EXPECT_EQ(noRecordLines(empty.out), 2) << empty.out;
    EXPECT_EQ(noRecordLines(Run({"topten", "--all"}).out), 1);

    {
        CQuiz quiz([] { return 0.0; });
        quiz.ApriConnessione({bank_, kPassword});
        quiz.WriteTopTen("Rossi", 12, 0, 6);
    }
    const auto oneList = Run({"topten"});
    EXPECT_EQ(noRecordLines(oneList.out), 1) << oneList.out;
    EXPECT_GT(oneList.out.find("No records."), oneList.out.find("for flags")) << oneList.out;
    EXPECT_EQ(noRecordLines(Run({"topten", "--all"}).out), 0);
}

} // namespace
