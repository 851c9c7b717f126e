#include "Sources.h"

#include "QuestionFile.h"

namespace quirzo::bank {

Sources LoadSources(const std::vector<std::filesystem::path>& files) {
    Sources sources;
    for (const auto& file : files) {
        auto loaded = LoadQuestionFile(file);
        for (auto& q : loaded.questions)
            sources.questions.push_back(std::move(q));
        for (auto& p : loaded.problems)
            sources.problems.push_back(std::move(p));
    }
    return sources;
}

int ReportProblems(const std::vector<Problem>& problems, std::ostream& err) {
    for (const auto& problem : problems)
        err << problem.ToString() << "\n";
    err << problems.size() << (problems.size() == 1 ? " problem" : " problems")
        << " found; nothing was written.\n";
    return 1;
}

std::vector<QuestionRow> RowsOf(const std::vector<LocatedQuestion>& questions) {
    std::vector<QuestionRow> rows;
    rows.reserve(questions.size());
    for (const auto& q : questions)
        rows.push_back(q.row);
    return rows;
}

} // namespace quirzo::bank
