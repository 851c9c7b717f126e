#include "BankFixture.h"
#include "questions/CQuiz.h"
#include "questions/Schema.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace quirzo;
using namespace quirzo::testing_bank;

namespace {

class TopTen : public testing::Test {
protected:
    void SetUp() override {
        const auto file = folder_.path() / schema::kFileName;
        MakeBank(file, {Question(1, 2, 1)});
        quiz_.ApriConnessione({file, kPassword, std::chrono::seconds(1)});
    }

    TempFolder folder_;
    CQuiz quiz_{[] { return 0.0; }};
};

TEST_F(TopTen, AnEmptyTableGivesTwoListsOfEmptyCells) {
    EXPECT_EQ(quiz_.ReadTopTen("rounds"), TabellaTopTen{});
    EXPECT_EQ(quiz_.ReadTopTen("flags"), TabellaTopTen{});
}

TEST_F(TopTen, TheRoundsListHasTheTenBestInDescendingOrder) {
    const std::int16_t scores[] = {5, 40, 12, -3, 0, 33, 7, 21, 18, 2, 60, 9};
    for (std::int16_t i = 0; i < 12; ++i) {
        // Appended rather than "P" + ...: GCC 12 at -O3 warns falsely (-Wrestrict) about that.
        const std::string nome = std::string("P").append(std::to_string(i));
        ASSERT_TRUE(quiz_.WriteTopTen(nome, scores[i], i % 3, 3 + i % 7));
    }

    const auto lista = quiz_.ReadTopTen("rounds");
    const char* expected[] = {"60", "40", "33", "21", "18", "12", "9", "7", "5", "2"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(lista[i][1], expected[i]) << "row " << i;
    EXPECT_EQ(lista[0][0], "P10");
    EXPECT_EQ(lista[0][2], std::to_string(3 + 10 % 7)) << "column 2 holds the rounds";
    EXPECT_EQ(lista[0][3], std::to_string(10 % 3)) << "column 3 holds the flags";
    EXPECT_EQ(lista[10], (std::array<std::string, 4>{})) << "row 10 is always empty";
    EXPECT_EQ(quiz_.ReadTopTen("flags"), TabellaTopTen{});
}

TEST_F(TopTen, RoundsNineIsARoundsMatchAndNinetyNineAFlagsMatch) {
    quiz_.WriteTopTen("Nove", 10, 0, 9);
    quiz_.WriteTopTen("Bandiere", 20, 2, 99);
    const auto rounds = quiz_.ReadTopTen("rounds");
    const auto flags = quiz_.ReadTopTen("flags");
    EXPECT_EQ(rounds[0][0], "Nove");
    EXPECT_EQ(rounds[1][0], "");
    EXPECT_EQ(flags[0][0], "Bandiere");
    EXPECT_EQ(flags[0][3], "2");
    EXPECT_EQ(flags[1][0], "");
    EXPECT_EQ(quiz_.ReadTopTen("qualunque altro testo"), flags);
}

TEST_F(TopTen, NegativeScoresAreStoredAndSortBelowZero) {
    quiz_.WriteTopTen("Meno", -4, 0, 6);
    quiz_.WriteTopTen("Zero", 0, 0, 6);
    const auto lista = quiz_.ReadTopTen("rounds");
    EXPECT_EQ(lista[0][1], "0");
    EXPECT_EQ(lista[1][0], "Meno");
    EXPECT_EQ(lista[1][1], "-4");
}

TEST_F(TopTen, NamesWithQuotesAndSqlAreStoredExactly) {
    const std::string names[] = {"D'Amico", "O''Neil", "'); Delete From TopTen; --", "Zoë \"Z\""};
    std::int16_t score = 10;
    for (const auto& name : names)
        quiz_.WriteTopTen(name, score--, 1, 99);
    const auto lista = quiz_.ReadTopTen("flags");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lista[i][0], names[i]);
}

TEST_F(TopTen, AFourPlayerMatchAddsFourRowsWhateverTheScores) {
    for (const char* name : {"A", "B", "C", "D"})
        quiz_.WriteTopTen(name, 5, 0, 3);
    const auto lista = quiz_.ReadTopTen("rounds");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lista[i][1], "5");
    EXPECT_EQ(lista[4][0], "");
}

} // namespace
