#include "BankFixture.h"
#include "questions/CQuiz.h"
#include "questions/DatabaseError.h"
#include "questions/Schema.h"
#include "questions/UserBank.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <algorithm>

using namespace quirzo;
using namespace quirzo::testing_bank;
namespace fs = std::filesystem;

namespace {

/// An installed bank in a folder of its own and a user's data folder beside it.
class UserBank : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(installedFolder());
        MakeBank(installed(), {Question(1, 4, 2), Question(2, 4, 2)});
    }
    fs::path installedFolder() const { return folder_.path() / "installato"; }
    fs::path installed() const { return installedFolder() / schema::kFileName; }
    fs::path userFolder() const { return folder_.path() / "utente" / "quirzo"; }

    /// Installs another release of the bank, which a later start must notice.
    void InstallNewRelease(const std::vector<bank::QuestionRow>& rows) {
        fs::remove(installed());
        MakeBank(installed(), rows);
        fs::last_write_time(installed(), fs::last_write_time(installed()) + std::chrono::seconds(5));
    }

    static std::vector<std::string> Questions(const fs::path& bank) {
        CQuiz quiz([] { return 0.0; });
        quiz.ApriConnessione({bank, kPassword});
        std::vector<std::string> texts;
        for (;;) {
            quiz.EstraiDomanda(2, "", {}, {}, {}, {});
            if (quiz.Domanda.empty()) return texts;
            texts.push_back(quiz.Risposta(0));
        }
    }

    TempFolder folder_;
};

TEST_F(UserBank, TheFirstStartCopiesTheInstalledBankAndLaterStartsUseTheCopy) {
    const std::string before = Bytes(installed());
    const BankLocation first = PrepareUserBank(installed(), userFolder(), kPassword);
    EXPECT_EQ(first.file, userFolder() / schema::kFileName);
    EXPECT_TRUE(first.copied);
    {
        CQuiz quiz;
        quiz.ApriConnessione({first.file, kPassword});
        ASSERT_TRUE(quiz.WriteTopTen("Anna", 12, 1, 6));
    }
    const BankLocation second = PrepareUserBank(installed(), userFolder(), kPassword);
    EXPECT_EQ(second.file, first.file);
    EXPECT_FALSE(second.copied);
    EXPECT_FALSE(second.refreshed);
    CQuiz quiz;
    quiz.ApriConnessione({second.file, kPassword});
    EXPECT_EQ(quiz.ReadTopTen("rounds")[0][0], "Anna");
    EXPECT_EQ(Bytes(installed()), before) << "the installed bank is only a pattern";
}

TEST_F(UserBank, ANewInstalledBankGivesItsQuestionsAndKeepsTheRecords) {
    const fs::path copy = PrepareUserBank(installed(), userFolder(), kPassword).file;
    {
        CQuiz quiz;
        quiz.ApriConnessione({copy, kPassword});
        quiz.WriteTopTen("Zoë \"la rossa\"", -2, 0, 99);
    }
    InstallNewRelease({Question(7, 4, 2), Question(8, 4, 3), Question(9, 2, 1)});

    const BankLocation next = PrepareUserBank(installed(), userFolder(), kPassword);
    EXPECT_TRUE(next.refreshed);
    auto questions = Questions(next.file);
    std::sort(questions.begin(), questions.end());
    EXPECT_EQ(questions, (std::vector<std::string>{"giusta 7", "giusta 8", "giusta 9"}));
    CQuiz quiz;
    quiz.ApriConnessione({next.file, kPassword});
    EXPECT_EQ(quiz.ReadTopTen("flags")[0][0], "Zoë \"la rossa\"");
    EXPECT_FALSE(fs::exists(userFolder() / "ardm.que.nuova"));
}

TEST_F(UserBank, AFailedRefreshLeavesTheCopyAndItsRecordsAsTheyWere) {
    const fs::path copy = PrepareUserBank(installed(), userFolder(), kPassword).file;
    {
        CQuiz quiz;
        quiz.ApriConnessione({copy, kPassword});
        quiz.WriteTopTen("Luca", 30, 2, 6);
    }
    const std::string before = Bytes(copy);
    // A release whose bank another key encrypts cannot be read with this one.
    fs::remove(installed());
    MakeBank(installed(), {Question(5, 4, 2)}, "un'altra chiave");
    fs::last_write_time(installed(), fs::last_write_time(installed()) + std::chrono::seconds(5));

    EXPECT_THROW(PrepareUserBank(installed(), userFolder(), kPassword), DatabaseError);
    EXPECT_EQ(Bytes(copy), before);
    EXPECT_FALSE(fs::exists(userFolder() / "ardm.que.nuova"));
    EXPECT_EQ(Questions(copy), (std::vector<std::string>{"giusta 1", "giusta 2"}));
}

TEST_F(UserBank, AMissingInstalledBankIsAnErrorAndMakesNoFolder) {
    fs::remove(installed());
    EXPECT_THROW(PrepareUserBank(installed(), userFolder(), kPassword), DatabaseError);
    EXPECT_FALSE(fs::exists(userFolder()));
}

TEST_F(UserBank, TheMarkerOfAnInstallationSendsTheBankToTheUserFolder) {
    EXPECT_FALSE(UsesUserFolder(installedFolder())) << "a build folder keeps its own bank";
    std::ofstream(installedFolder() / kInstalledMarker) << "\n";
    EXPECT_TRUE(UsesUserFolder(installedFolder()));
    EXPECT_TRUE(UsesUserFolder(folder_.path() / "non-esiste")) << "a folder one cannot write";
}

TEST(UserDataFolder, FollowsXdgDataHomeThenHome) {
    const char* savedData = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    const std::string data = savedData ? savedData : "", home = savedHome ? savedHome : "";
    setenv("XDG_DATA_HOME", "/dati/miei", 1);
    setenv("HOME", "/home/anna", 1);
    EXPECT_EQ(UserDataFolder(), fs::path("/dati/miei/quirzo"));
    setenv("XDG_DATA_HOME", "relativa", 1);
    EXPECT_EQ(UserDataFolder(), fs::path("/home/anna/.local/share/quirzo"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(UserDataFolder(), fs::path("/home/anna/.local/share/quirzo"));
    savedData ? setenv("XDG_DATA_HOME", data.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    setenv("HOME", home.c_str(), 1);
}

} // namespace
