#include "Tool.h"

#include "questions/DatabaseError.h"
#include "questions/Schema.h"
#include "questions/Settings.h"

#include <map>
#include <ostream>

namespace quirzo::bank {

namespace {

constexpr const char* kUsage =
    R"(Usage: quirzo-questions <command> [options] [files]

Commands:
  build                 make the bank from the question files; an existing bank keeps its
                        top-ten records, and is not written when its questions are current
  validate [FILE...]    check the question files (all of --sources when none is given);
                        warns of questions that repeat or give away one another
  import FILE...        add questions from CSV files in the repository's format or from Open
                        Trivia Database JSON files to the question files of --sources
  export --out PATH     write the bank's questions as CSV: one file per category into a
                        folder (categories whose names make the same file name get files
                        numbered -2, -3, ...), or all in one file when PATH ends in .csv
  stats                 how many questions each rope can draw, by category and difficulty
  topten                the records of the rounds list and the flags list

Options:
  --db FILE             the bank (default: ardm.que beside this program)
  --settings FILE       the settings with the bank's password (default: quirzo.ini beside
                        this program)
  --sources DIR         the question files (default: data/questions)
  --category NAME       import: put the imported questions in this category
  --out PATH            export: where to write
  --all                 topten: every record, not only the ten best of each list
  --fit-text FONTS      validate: also check that every text fits its label on the question
                        screen, with tahoma.ttf and tahomabd.ttf from the folder FONTS
)";

using Command = int (*)(const ToolOptions&, std::ostream&, std::ostream&);

const std::map<std::string, Command>& Commands() {
    static const std::map<std::string, Command> commands = {
        {"build", CommandBuild},   {"validate", CommandValidate}, {"import", CommandImport},
        {"export", CommandExport}, {"stats", CommandStats},       {"topten", CommandTopTen}};
    return commands;
}

} // namespace

int RunTool(const std::vector<std::string>& args, const std::filesystem::path& programFolder,
            std::ostream& out, std::ostream& err) {
    ToolOptions options;
    options.db = programFolder / schema::kFileName;
    options.settings = programFolder / ProgramSettings::kFileName;
    options.sources = "data/questions";

    const std::map<std::string, std::filesystem::path*> pathOptions = {
        {"--db", &options.db},
        {"--settings", &options.settings},
        {"--sources", &options.sources},
        {"--out", &options.out},
        {"--fit-text", &options.fonts}};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            out << kUsage;
            return 0;
        }
        const auto pathOption = pathOptions.find(arg);
        if (pathOption != pathOptions.end() || arg == "--category") {
            if (i + 1 >= args.size()) {
                err << "quirzo-questions: " << arg << " needs a value\n";
                return 2;
            }
            if (arg == "--category") {
                options.category = args[++i];
            } else {
                *pathOption->second = args[++i];
            }
        } else if (arg == "--all") {
            options.all = true;
        } else if (arg.starts_with("--")) {
            err << "quirzo-questions: unknown option " << arg << "\n" << kUsage;
            return 2;
        } else if (options.command.empty()) {
            options.command = arg;
        } else {
            options.files.emplace_back(arg);
        }
    }
    const auto command = Commands().find(options.command);
    if (command == Commands().end()) {
        if (!options.command.empty())
            err << "quirzo-questions: unknown command " << options.command << "\n";
        err << kUsage;
        return 2;
    }
    try {
        return command->second(options, out, err);
    } catch (const DatabaseError& error) {
        err << "quirzo-questions: " << error.English() << "\n";
    } catch (const std::exception& error) {
        err << "quirzo-questions: " << error.what() << "\n";
    }
    return 1;
}

} // namespace quirzo::bank
