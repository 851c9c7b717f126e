#include "QuestionFile.h"

#include "Csv.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace quirzo::bank {

namespace {

constexpr int kFixedColumns = 7;
constexpr int kMaxAnswerColumns = 10;
const char* const kFixedHeader[kFixedColumns] = {"idDomanda",        "Categoria",    "Difficolta",
                                                 "TipologiaDomanda", "Num_Risposte", "Domanda",
                                                 "RispostaGiusta"};

/// N when the header is the fixed columns and Risposta1 .. RispostaN, 0 otherwise.
int AnswerColumnsOf(const std::vector<std::string>& header) {
    const int answers = static_cast<int>(header.size()) - kFixedColumns;
    if (answers < 1 || answers > kMaxAnswerColumns) return 0;
    for (int i = 0; i < kFixedColumns; ++i) {
        if (header[i] != kFixedHeader[i]) return 0;
    }
    for (int j = 1; j <= answers; ++j) {
        if (header[kFixedColumns + j - 1] != "Risposta" + std::to_string(j)) return 0;
    }
    return answers;
}

bool ParseInteger(const std::string& text, std::int64_t& value) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last && first != last;
}

std::string HeaderLine(int answerColumns) {
    std::vector<std::string> header(kFixedHeader, kFixedHeader + kFixedColumns);
    for (int j = 1; j <= answerColumns; ++j)
        header.push_back("Risposta" + std::to_string(j));
    return CsvLine(header);
}

} // namespace

QuestionFile ParseQuestionCsv(std::string_view text, const std::string& name) {
    QuestionFile result;
    std::vector<CsvRecord> records;
    try {
        records = ParseCsv(text);
    } catch (const CsvError& error) {
        result.problems.push_back({{name, error.line()}, error.what()});
        return result;
    }
    if (records.empty()) {
        result.problems.push_back({{name, 1}, "the file has no header line"});
        return result;
    }
    result.answerColumns = AnswerColumnsOf(records.front().fields);
    if (result.answerColumns == 0) {
        result.problems.push_back({{name, records.front().line},
                                   "the header must be " +
                                       HeaderLine(1).substr(0, HeaderLine(1).size() - 1) +
                                       ",...,RispostaN with N from 1 to 10"});
        return result;
    }
    const std::size_t width = kFixedColumns + result.answerColumns;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const auto& record = records[r];
        const SourceLine where{name, record.line};
        if (record.fields.size() != width) {
            result.problems.push_back({where, "the line has " +
                                                  std::to_string(record.fields.size()) +
                                                  " fields, the header " + std::to_string(width)});
            continue;
        }
        QuestionRow row;
        bool numbersOk = true;
        const std::pair<int, std::int64_t*> numbers[] = {{0, &row.idDomanda},
                                                         {2, &row.Difficolta},
                                                         {3, &row.TipologiaDomanda},
                                                         {4, &row.Num_Risposte}};
        for (const auto& [column, target] : numbers) {
            if (!ParseInteger(record.fields[column], *target)) {
                result.problems.push_back({where, std::string(kFixedHeader[column]) + " \"" +
                                                      record.fields[column] +
                                                      "\" is not a whole number"});
                numbersOk = false;
            }
        }
        if (!numbersOk) continue;
        row.Categoria = record.fields[1];
        row.Domanda = record.fields[5];
        row.RispostaGiusta = record.fields[6];
        row.Risposte.assign(record.fields.begin() + kFixedColumns, record.fields.end());
        result.questions.push_back({std::move(row), where});
    }
    return result;
}

QuestionFile LoadQuestionFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        QuestionFile result;
        result.problems.push_back({{file.string(), 0}, "cannot read the file"});
        return result;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return ParseQuestionCsv(content.str(), file.string());
}

std::vector<std::filesystem::path> QuestionFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".csv")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string QuestionCsv(const std::vector<QuestionRow>& rows, int minAnswerColumns) {
    int columns = std::clamp(minAnswerColumns, 1, kMaxAnswerColumns);
    for (const auto& row : rows) {
        int used = static_cast<int>(std::max<std::int64_t>(row.Num_Risposte - 1, 0));
        for (int j = 0; j < static_cast<int>(row.Risposte.size()); ++j) {
            if (!row.Risposte[j].empty()) used = std::max(used, j + 1);
        }
        columns = std::max(columns, std::min(used, kMaxAnswerColumns));
    }
    std::string text = HeaderLine(columns);
    for (const auto& row : rows) {
        std::vector<std::string> fields{std::to_string(row.idDomanda),
                                        row.Categoria,
                                        std::to_string(row.Difficolta),
                                        std::to_string(row.TipologiaDomanda),
                                        std::to_string(row.Num_Risposte),
                                        row.Domanda,
                                        row.RispostaGiusta};
        for (int j = 0; j < columns; ++j)
            fields.push_back(j < static_cast<int>(row.Risposte.size()) ? row.Risposte[j] : "");
        text += CsvLine(fields);
    }
    return text;
}

void WriteFileAtomically(const std::filesystem::path& file, const std::string& content) {
    const auto temporary = file.string() + ".tmp-" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << content;
        out.flush();
        if (!out) {
            std::filesystem::remove(temporary);
            throw std::runtime_error("cannot write " + temporary);
        }
    }
    std::filesystem::rename(temporary, file);
}

std::string CategorySlug(const std::string& category) {
    // Italian accented letters become their plain letter; other bytes outside ASCII go.
    static const std::pair<const char*, char> kAccents[] = {
        {"à", 'a'}, {"á", 'a'}, {"è", 'e'}, {"é", 'e'}, {"ì", 'i'}, {"í", 'i'},
        {"ò", 'o'}, {"ó", 'o'}, {"ù", 'u'}, {"ú", 'u'}, {"À", 'a'}, {"È", 'e'},
        {"É", 'e'}, {"Ì", 'i'}, {"Ò", 'o'}, {"Ù", 'u'}};
    std::string slug;
    for (std::size_t i = 0; i < category.size();) {
        bool replaced = false;
        for (const auto& [accent, plain] : kAccents) {
            const std::string_view a(accent);
            if (std::string_view(category).substr(i, a.size()) == a) {
                slug += plain;
                i += a.size();
                replaced = true;
                break;
            }
        }
        if (replaced) continue;
        const auto c = static_cast<unsigned char>(category[i++]);
        if (std::isalnum(c) && c < 0x80) {
            slug += static_cast<char>(std::tolower(c));
        } else if ((c == ' ' || c == '-' || c == '_' || c == '\'') && !slug.empty() &&
                   slug.back() != '-') {
            slug += '-';
        }
    }
    while (!slug.empty() && slug.back() == '-')
        slug.pop_back();
    return slug.empty() ? "domande" : slug;
}

std::map<std::string, std::string> CategoryFileNames(const std::set<std::string>& categories) {
    std::map<std::string, std::string> names;
    std::set<std::string> taken;
    for (const auto& category : categories) {
        const std::string slug = CategorySlug(category);
        std::string name = slug + ".csv";
        for (int n = 2; taken.contains(name); ++n)
            name = slug + "-" + std::to_string(n) + ".csv";
        taken.insert(name);
        names.emplace(category, name);
    }
    return names;
}

} // namespace quirzo::bank
