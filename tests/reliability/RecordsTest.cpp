// The records store under the failures a family's PC meets: a damaged file, a full disk, the
// program killed in the middle of storing results. Nothing committed is ever lost and the file
// always opens again.
#include "BankFixture.h"
#include "questions/CQuiz.h"
#include "questions/DatabaseError.h"
#include "questions/Schema.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quirzo;
using namespace quirzo::testing_bank;
namespace fs = std::filesystem;

namespace {

ConnectionSettings Settings(const fs::path& file) {
    return {file, kPassword, std::chrono::seconds(2)};
}

/// The names of the stored records, in the order the rounds list gives them.
std::vector<std::string> StoredNames(const fs::path& file) {
    Database database;
    database.Open({file, kPassword, std::chrono::seconds(2), true});
    std::vector<std::string> names;
    for (auto rows = database.Query(SqlStatement("Select nome From TopTen order by nome"));
         !rows.Eof(); rows.MoveNext())
        names.push_back(rows.Text("nome"));
    return names;
}

bool IntactFile(const fs::path& file) {
    Database database;
    database.Open({file, kPassword, std::chrono::seconds(2), true});
    auto check = database.Query(SqlStatement("PRAGMA integrity_check"));
    return !check.Eof() && check.Text("integrity_check") == "ok";
}

TEST(DamagedBank, ATruncatedFileIsRefusedAndLeftAsItWas) {
    TempFolder folder;
    const auto file = folder.path() / schema::kFileName;
    std::vector<bank::QuestionRow> rows;
    for (int id = 1; id <= 200; ++id) rows.push_back(Question(id, 4, 2));
    MakeBank(file, rows);
    fs::resize_file(file, fs::file_size(file) / 2);
    const std::string before = Bytes(file);

    CQuiz quiz([] { return 0.0; });
    try {
        quiz.ApriConnessione(Settings(file));
        quiz.EstraiDomanda(2, "", {}, {}, {}, {});
        FAIL() << "a half file served a question";
    } catch (const DatabaseError& error) {
        EXPECT_NE(std::string(error.what()).find("Impossibile usare l'archivio"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(Bytes(file), before);
}

TEST(FullDisk, AResultThatCannotBeWrittenFailsAndTheRecordsStayAsTheyWere) {
    TempFolder folder;
    const auto file = folder.path() / schema::kFileName;
    MakeBank(file, {Question(1, 2, 1)});
    {
        CQuiz quiz;
        quiz.ApriConnessione(Settings(file));
        ASSERT_TRUE(quiz.WriteTopTen("Prima", 10, 0, 6));
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The disk is full: no file may grow any more.
        signal(SIGXFSZ, SIG_IGN);
        CQuiz quiz;
        quiz.ApriConnessione(Settings(file));
        const rlimit full{0, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &full);
        try {
            quiz.WriteTopTen("Perduta", 99, 1, 6);
        } catch (const DatabaseError&) {
            _exit(7);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7) << "the failed write was reported as stored";
    EXPECT_TRUE(IntactFile(file));
    EXPECT_EQ(StoredNames(file), std::vector<std::string>{"Prima"});
}

/// How many times the writer is killed: QUIRZO_KILLS, or 200.
int Kills() {
    const char* text = std::getenv("QUIRZO_KILLS");
    return text ? std::max(1, std::atoi(text)) : 200;
}

TEST(KilledWhileStoring, NoCommittedRecordIsLostAndTheFileStaysSound) {
    TempFolder folder;
    const auto file = folder.path() / schema::kFileName;
    MakeBank(file, {Question(1, 2, 1)});
    std::mt19937 random(12345);
    int stored = 0;
    for (int kill = 0; kill < Kills(); ++kill) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            CQuiz quiz([] { return 0.0; });
            quiz.ApriConnessione(Settings(file));
            for (int n = stored;; ++n) {
                char name[32];
                std::snprintf(name, sizeof name, "G%06d", n);
                quiz.WriteTopTen(name, static_cast<std::int16_t>(n % 500), 0, 6);
                // Reported only once stored: the parent may count on every reported row.
                (void)!write(report[1], &n, sizeof n);
            }
        }
        close(report[1]);
        // Kill at a random moment: before the first write, or in the middle of a later one.
        int first = 0;
        if (random() % 4 != 0) (void)!read(report[0], &first, sizeof first);
        usleep(random() % 8000);
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        int n = 0;
        int committed = stored - 1;
        while (read(report[0], &n, sizeof n) == sizeof n) committed = n;
        close(report[0]);

        const auto names = StoredNames(file);
        ASSERT_GE(static_cast<int>(names.size()), committed + 1)
            << "kill " << kill << ": a reported record is missing";
        ASSERT_TRUE(IntactFile(file)) << "kill " << kill;
        stored = static_cast<int>(names.size());
        for (int i = 0; i < stored; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "G%06d", i);
            ASSERT_EQ(names[i], name) << "kill " << kill << ": the records are not all there";
        }
    }
    std::cout << "[          ] " << Kills() << " kills, " << stored << " records stored\n";
}

} // namespace
