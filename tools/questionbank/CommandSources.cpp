// The commands that read the question files: build, validate, import.
#include "BankFile.h"
#include "NearDuplicates.h"
#include "OpenTrivia.h"
#include "QuestionFile.h"
#include "Sources.h"
#include "TextFit.h"
#include "Tool.h"
#include "Validation.h"
#include "questions/Settings.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

namespace quirzo::bank {

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::vector<Problem> Concat(std::vector<Problem> a, const std::vector<Problem>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

int CommandBuild(const ToolOptions& options, std::ostream& out, std::ostream& err) {
    const auto files = QuestionFilesIn(options.sources);
    if (files.empty())
        err << "warning: no question files (*.csv) in " << options.sources.string()
            << ": the bank will hold no questions\n";
    const auto sources = LoadSources(files);
    const auto problems = Concat(sources.problems, Validate(sources.questions));
    if (!problems.empty()) return ReportProblems(problems, err);

    const auto settings = ProgramSettings::Load(options.settings);
    const auto outcome =
        BuildBank(options.db, settings.databasePassword, RowsOf(sources.questions));
    switch (outcome.kind) {
    case BuildOutcome::Kind::Created:
        out << "Created " << options.db.string() << " with " << outcome.questions
            << " questions from " << files.size() << " files.\n";
        break;
    case BuildOutcome::Kind::Replaced:
        out << "Updated " << options.db.string() << ": " << outcome.questions << " questions from "
            << files.size() << " files; " << outcome.topTenRows << " top-ten records kept.\n";
        break;
    case BuildOutcome::Kind::UpToDate:
        out << options.db.string() << " is up to date (" << outcome.questions << " questions).\n";
        break;
    }
    return 0;
}

int CommandValidate(const ToolOptions& options, std::ostream& out, std::ostream& err) {
    const auto files = options.files.empty() ? QuestionFilesIn(options.sources) : options.files;
    if (files.empty()) {
        err << "No question files (*.csv) in " << options.sources.string() << ".\n";
        return 1;
    }
    const auto sources = LoadSources(files);
    auto problems = Concat(sources.problems, Validate(sources.questions));
    if (!options.fonts.empty())
        problems = Concat(problems, CheckTextFit(sources.questions, options.fonts));
    const auto warnings = FindNearDuplicates(sources.questions);
    for (const auto& warning : warnings)
        err << warning.where.ToString() << ": warning: " << warning.message << "\n";
    if (!problems.empty()) return ReportProblems(problems, err);
    out << sources.questions.size() << " questions in " << files.size()
        << " files: no problems found";
    if (!warnings.empty())
        out << "; " << warnings.size() << (warnings.size() == 1 ? " warning" : " warnings")
            << " about questions that repeat "
            << "or give away one another, to look at";
    out << ".\n";
    return 0;
}

int CommandImport(const ToolOptions& options, std::ostream& out, std::ostream& err) {
    if (options.files.empty()) {
        err << "import: name the CSV or JSON files to import.\n";
        return 2;
    }
    const auto existingFiles = QuestionFilesIn(options.sources);
    const auto existing = LoadSources(existingFiles);
    if (!existing.problems.empty()) {
        err << "The question files in " << options.sources.string()
            << " have problems; fix them first.\n";
        return ReportProblems(existing.problems, err);
    }

    std::vector<LocatedQuestion> imported;
    std::vector<Problem> problems;
    for (const auto& file : options.files) {
        const std::string text = ReadAll(file);
        if (file.extension() == ".json") {
            auto parsed = ParseOpenTrivia(text, file.string(), options.category);
            imported.insert(imported.end(), parsed.questions.begin(), parsed.questions.end());
            problems = Concat(problems, parsed.problems);
        } else {
            auto parsed = ParseQuestionCsv(text, file.string());
            for (auto& q : parsed.questions) {
                if (!options.category.empty()) q.row.Categoria = options.category;
                imported.push_back(std::move(q));
            }
            problems = Concat(problems, parsed.problems);
        }
    }
    // Questions without an id (from JSON) are numbered after the highest id in use.
    std::int64_t next = 0;
    for (const auto& q : existing.questions)
        next = std::max(next, q.row.idDomanda);
    for (const auto& q : imported)
        next = std::max(next, q.row.idDomanda);
    for (auto& q : imported)
        if (q.row.idDomanda == 0) q.row.idDomanda = ++next;

    auto everything = existing.questions;
    everything.insert(everything.end(), imported.begin(), imported.end());
    problems = Concat(problems, Validate(everything));
    if (!problems.empty()) return ReportProblems(problems, err);
    if (imported.empty()) {
        out << "Nothing to import.\n";
        return 0;
    }

    // Each category goes to the file that already holds it, or to a new file named after it.
    std::map<std::string, std::filesystem::path> fileOf;
    for (const auto& q : existing.questions)
        fileOf.emplace(q.row.Categoria, q.where.file);
    std::map<std::filesystem::path, std::vector<QuestionRow>> additions;
    for (const auto& q : imported) {
        auto it = fileOf.find(q.row.Categoria);
        const auto target = it != fileOf.end()
                                ? it->second
                                : options.sources / (CategorySlug(q.row.Categoria) + ".csv");
        additions[target].push_back(q.row);
    }
    std::filesystem::create_directories(options.sources);
    for (const auto& [target, rows] : additions) {
        std::vector<QuestionRow> content;
        int columns = 4;
        if (std::filesystem::exists(target)) {
            const auto current = LoadQuestionFile(target);
            content = RowsOf(current.questions);
            columns = std::max(columns, current.answerColumns);
        }
        content.insert(content.end(), rows.begin(), rows.end());
        WriteFileAtomically(target, QuestionCsv(content, columns));
        out << "Imported " << rows.size() << " questions into " << target.string() << ".\n";
    }
    return 0;
}

} // namespace quirzo::bank
