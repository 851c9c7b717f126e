// The commands that read the bank: export, stats, topten. They open it read-only and never
// through CQuiz, whose opening marks every question as not drawn.
#include "BankFile.h"
#include "QuestionFile.h"
#include "Tool.h"
#include "questions/Database.h"
#include "questions/FiltroDomande.h"
#include "questions/Settings.h"
#include "questions/TopTen.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <ostream>
#include <set>

namespace quirzo::bank {

namespace {

Database OpenForReading(const ToolOptions& options) {
    const auto settings = ProgramSettings::Load(options.settings);
    Database database;
    database.Open({options.db, settings.databasePassword, std::chrono::seconds(5), true});
    return database;
}

/// The question screen's filter for a rope with n answers: difficulty 2 to 3 for four
/// answers and 1 to 3 otherwise, type 1.
struct Rope {
    const char* label;
    std::int16_t answers;
    std::int16_t minDifficulty;
};
constexpr Rope kRopes[] = {
    {"ropes 1,5: 4 ans", 4, 2}, {"ropes 2,4: 3 ans", 3, 1}, {"rope 3: 2 ans", 2, 1}};
constexpr std::int16_t kMaxDifficulty = 3;

constexpr const char* kNoRecords = "  No records.\n";

/// Questions a rope can draw in a fresh run, for a category (empty: all) and a difficulty
/// range: those not drawn yet plus those the last run marked.
std::int64_t Drawable(Database& database, const Rope& rope, const std::string& category,
                      std::int16_t low, std::int16_t high) {
    low = std::max(low, rope.minDifficulty);
    std::int64_t total = 0;
    for (std::int16_t estratta : {0, 1}) {
        const FiltroDomande filtro{rope.answers, category, low, high, 1, estratta};
        total += database.QueryCount(filtro.Select());
    }
    return total;
}

/// How many questions a written file gives back when it is read as the importer reads it.
std::size_t QuestionsIn(const std::filesystem::path& file) {
    const auto written = LoadQuestionFile(file);
    return written.problems.empty() ? written.questions.size() : 0;
}

/// Exit code of an export: 1, with a message, when the files do not give every question back.
int Compare(std::size_t written, std::size_t inBank, const std::filesystem::path& where,
            std::ostream& err) {
    if (written == inBank) return 0;
    err << "export: the bank holds " << inBank << " questions but only " << written
        << " could be read back from " << where.string() << "\n";
    return 1;
}

std::string Cell(const std::string& text, int width) {
    std::string cell = text;
    // Pad by characters, not bytes, so accented names line up.
    int length = 0;
    for (unsigned char c : text)
        length += (c & 0xc0) != 0x80;
    if (length < width) cell.append(static_cast<std::size_t>(width - length), ' ');
    return cell;
}

} // namespace

int CommandExport(const ToolOptions& options, std::ostream& out, std::ostream& err) {
    if (options.out.empty()) {
        err << "export: give --out FOLDER or --out FILE.csv\n";
        return 2;
    }
    auto database = OpenForReading(options);
    const auto rows = ReadQuestions(database);
    if (options.out.extension() == ".csv") {
        WriteFileAtomically(options.out, QuestionCsv(rows));
        const std::size_t written = QuestionsIn(options.out);
        out << "Exported " << written << " questions to " << options.out.string() << ".\n";
        return Compare(written, rows.size(), options.out, err);
    }
    std::map<std::string, std::vector<QuestionRow>> byCategory;
    for (const auto& row : rows)
        byCategory[row.Categoria].push_back(row);
    std::set<std::string> categories;
    for (const auto& entry : byCategory)
        categories.insert(entry.first);
    const auto fileNames = CategoryFileNames(categories);

    std::filesystem::create_directories(options.out);
    std::size_t total = 0;
    for (const auto& [category, group] : byCategory) {
        const auto file = options.out / fileNames.at(category);
        WriteFileAtomically(file, QuestionCsv(group));
        const std::size_t written = QuestionsIn(file);
        out << "Exported " << written << (written == 1 ? " question" : " questions") << " of \""
            << category << "\" to " << file.string() << ".\n";
        total += written;
    }
    out << "Exported " << total << " questions of " << byCategory.size() << " categories into "
        << options.out.string() << ".\n";
    return Compare(total, rows.size(), options.out, err);
}

int CommandStats(const ToolOptions& options, std::ostream& out, std::ostream&) {
    auto database = OpenForReading(options);
    std::set<std::string> categories;
    for (auto rows = database.Query(SqlStatement("Select Distinct Categoria From TabDomande"));
         !rows.Eof(); rows.MoveNext())
        categories.insert(rows.Text("Categoria"));

    out << "Questions each rope can draw in one run (type 1), by category and difficulty.\n"
        << "Ropes 1 and 5 ask 4-answer questions of difficulty 2 to 3 only; \"-\" marks a "
           "difficulty a rope never asks.\n\n";
    out << Cell("category", 28) << Cell("diff", 6);
    for (const auto& rope : kRopes)
        out << std::setw(18) << rope.label;
    out << "\n";
    for (const auto& category : categories) {
        for (std::int16_t d = 1; d <= kMaxDifficulty; ++d) {
            out << Cell(category, 28) << Cell(std::to_string(d), 6);
            for (const auto& rope : kRopes) {
                if (d < rope.minDifficulty) {
                    out << std::setw(18) << "-";
                } else {
                    out << std::setw(18) << Drawable(database, rope, category, d, d);
                }
            }
            out << "\n";
        }
    }
    out << Cell("all categories", 28) << Cell("any", 6);
    for (const auto& rope : kRopes)
        out << std::setw(18) << Drawable(database, rope, "", 1, kMaxDifficulty);
    out << "\n\nTotal questions in the bank: "
        << database.QueryCount(SqlStatement("Select * From TabDomande")) << "\n";
    return 0;
}

int CommandTopTen(const ToolOptions& options, std::ostream& out, std::ostream&) {
    auto database = OpenForReading(options);
    auto header = [&](const char* title, const char* third) {
        out << title << "\n"
            << Cell("  #", 5) << Cell("name", 28) << std::setw(8) << "score" << std::setw(10)
            << third << "\n";
    };
    if (options.all) {
        header("All records (rounds 99 = a match played for flags)", "rounds");
        int n = 0;
        for (auto rows = database.Query(
                 SqlStatement("Select * From TopTen order by rounds=99, score DESC"));
             !rows.Eof(); rows.MoveNext()) {
            out << std::setw(3) << ++n << "  " << Cell(rows.Text("nome"), 28) << std::setw(8)
                << rows.Text("score") << std::setw(10) << rows.Text("rounds") << "  flags "
                << rows.Text("flags") << "\n";
        }
        if (n == 0) out << kNoRecords;
        return 0;
    }
    const struct {
        const char* fl;
        const char* title;
        const char* third;
        std::size_t column;
    } lists[] = {{"rounds", "Matches played by rounds", "rounds", 2},
                 {"flags", "Matches played for flags", "flags", 3}};
    for (const auto& list : lists) {
        header(list.title, list.third);
        const auto table = topten::Leggi(database, list.fl);
        std::size_t i = 0;
        for (; i < 10 && !table[i][0].empty(); ++i) {
            out << std::setw(3) << i + 1 << "  " << Cell(table[i][0], 28) << std::setw(8)
                << table[i][1] << std::setw(10) << table[i][list.column] << "\n";
        }
        if (i == 0) out << kNoRecords;
        out << "\n";
    }
    return 0;
}

} // namespace quirzo::bank
