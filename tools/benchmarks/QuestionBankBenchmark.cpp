// Prints how long the question bank takes to draw a question, store a record and read the
// top ten, for banks of 1,000, 10,000 and 100,000 synthetic questions. Next to CQuiz's draw
// (group counts, then row k inside its group) stand two draws made of the statements alone:
// count(*) and Limit 1 Offset k, and a naive one that steps through the k rows before row k.
//
//   questionbank_benchmark [--quick]     (--quick: the two smaller banks only)
#include "BankFile.h"
#include "questions/CQuiz.h"
#include "questions/Schema.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

using namespace quirzo;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* kPassword = "benchmark";
constexpr int kDraws = 600;
constexpr int kTopTenOps = 200;

struct Figures {
    double median;
    double p99;
};

Figures Summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) {
        return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * (ms.size() - 1) + 0.5))];
    };
    return {at(0.5), at(0.99)};
}

template <typename F> double TimeMs(F&& f) {
    const auto start = Clock::now();
    f();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A mix like the real bank: about half four-answer questions (a few with five), a third with
/// three, the rest with two; difficulties 1 to 3; twelve categories.
std::vector<bank::QuestionRow> SyntheticBank(int size, std::mt19937& random) {
    std::vector<bank::QuestionRow> rows;
    rows.reserve(static_cast<std::size_t>(size));
    std::uniform_int_distribution<int> percent(0, 99), difficulty(1, 3), category(1, 12);
    for (int id = 1; id <= size; ++id) {
        bank::QuestionRow row;
        row.idDomanda = id;
        row.Categoria = "Categoria " + std::to_string(category(random));
        row.Difficolta = difficulty(random);
        const int p = percent(random);
        row.Num_Risposte = p < 5 ? 5 : p < 50 ? 4 : p < 80 ? 3 : 2;
        row.Domanda = "Domanda sintetica numero " + std::to_string(id) +
                      ", lunga quanto una domanda vera del gioco?";
        row.RispostaGiusta = "Giusta " + std::to_string(id);
        for (int j = 1; j <= 10; ++j)
            row.Risposte.push_back(j < row.Num_Risposte ? "Sbagliata " + std::to_string(j) : "");
        rows.push_back(std::move(row));
    }
    return rows;
}

/// The rope filters of the question screen, in turn: 4 answers (difficulty 2-3), 3, 2.
FiltroDomande RopeFilter(int draw) {
    static const std::int16_t answers[] = {4, 3, 2};
    const std::int16_t n = answers[draw % 3];
    return {n, "", static_cast<std::int16_t>(n == 4 ? 2 : 1), 3, 1, std::nullopt};
}

/// A draw by the statements alone: count, then row k with Limit 1 Offset k, then the mark.
/// With `stepping`, row k is reached as a forward-only reader would, moving through the k
/// rows before it.
void PlainDraw(Database& database, const FiltroDomande& filtro, double r, bool stepping) {
    const auto n = database.QueryInteger(filtro.Count());
    if (n == 0) return;
    const auto k = static_cast<std::int64_t>(std::floor(static_cast<double>(n) * r));
    auto select = filtro.Select();
    if (!stepping) select.Append(" Limit 1 Offset ?", k);
    auto rows = database.Query(select);
    for (std::int64_t i = 0; stepping && i < k; ++i)
        rows.MoveNext();
    const auto id = rows.Integer("idDomanda");
    rows.Close();
    database.ExecuteTransient(
        SqlStatement("Update TabDomande set Estratta=1 where idDomanda=?", {id}));
}

void Row(const char* what, int size, const Figures& f) {
    std::printf("| %-34s | %7d | %9.3f | %9.3f |\n", what, size, f.median, f.p99);
}

void Bench(int size, const fs::path& folder) {
    std::mt19937 random(static_cast<unsigned>(size));
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const auto file = folder / ("bank-" + std::to_string(size) + ".que");
    fs::remove(file);

    const double fill = TimeMs([&] {
        bank::BuildBank(file, kPassword, SyntheticBank(size, random));
        Database database;
        database.Open({file, kPassword});
        Database::Transaction transaction(database);
        // A record table a tenth the size of the bank, half of each mode.
        for (int i = 0; i < size / 10; ++i)
            database.Execute(
                SqlStatement("Insert into TopTen (nome,score,flags,rounds) "
                             "values (?,?,?,?)",
                             {"Giocatore " + std::to_string(i),
                              std::int64_t{static_cast<int>(uniform(random) * 200) - 20},
                              std::int64_t{i % 4}, std::int64_t{i % 2 ? 99 : 6}}));
        transaction.Commit();
    });

    CQuiz quiz([&] { return uniform(random); });
    const double open = TimeMs([&] { quiz.ApriConnessione({file, kPassword}); });

    std::vector<double> draws, statements, naive, writes, reads;
    for (int i = 0; i < kDraws; ++i) {
        const auto f = RopeFilter(i);
        draws.push_back(TimeMs([&] {
            quiz.EstraiDomandaShuffle(f.nRisp, f.Cat, f.Diffmin, f.DiffMax, f.TipoDom, f.Estrat);
        }));
    }
    for (int i = 0; i < kTopTenOps; ++i) {
        writes.push_back(
            TimeMs([&] { quiz.WriteTopTen("Giocatore", static_cast<std::int16_t>(i), 1, 6); }));
        reads.push_back(TimeMs([&] { quiz.ReadTopTen(i % 2 ? "flags" : "rounds"); }));
    }

    for (bool stepping : {false, true}) {
        Database database;
        database.Open({file, kPassword});
        database.Execute(SqlStatement("update TabDomande set Estratta=0"));
        auto& times = stepping ? naive : statements;
        for (int i = 0; i < kDraws; ++i) {
            const double r = uniform(random);
            times.push_back(TimeMs([&] { PlainDraw(database, RopeFilter(i), r, stepping); }));
        }
    }

    std::printf("\nBank of %d questions: filled in %.0f ms (file %.1f MB), opened in %.0f ms\n\n",
                size, fill, static_cast<double>(fs::file_size(file)) / 1e6, open);
    std::printf("| %-34s | %7s | %9s | %9s |\n", "operation", "bank", "median ms", "p99 ms");
    std::printf("|%s|%s|%s|%s|\n", std::string(36, '-').c_str(), std::string(9, '-').c_str(),
                std::string(11, '-').c_str(), std::string(11, '-').c_str());
    Row("EstraiDomandaShuffle", size, Summarise(draws));
    Row("draw by count + LIMIT/OFFSET", size, Summarise(statements));
    Row("naive draw (step through k rows)", size, Summarise(naive));
    Row("WriteTopTen", size, Summarise(writes));
    Row("ReadTopTen", size, Summarise(reads));
    std::fflush(stdout);
    fs::remove(file);
}

} // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::string(argv[1]) == "--quick";
    std::string pattern = (fs::temp_directory_path() / "quirzo-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    const fs::path folder = pattern;
    std::printf("Question bank benchmark: %d draws cycling the 4-, 3- and 2-answer rope filters,"
                " %d record writes and reads; the file in %s\n",
                kDraws, kTopTenOps, folder.c_str());
    try {
        for (int size : {1000, 10000, 100000}) {
            if (quick && size > 10000) break;
            Bench(size, folder);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "benchmark failed: %s\n", error.what());
        fs::remove_all(folder);
        return 1;
    }
    fs::remove_all(folder);
    return 0;
}
