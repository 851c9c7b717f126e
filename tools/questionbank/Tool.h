#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace quirzo::bank {

/// The options of the question-bank tool, with their defaults filled in.
struct ToolOptions {
    std::string command;
    std::filesystem::path db;       ///< --db, default <program folder>/ardm.que
    std::filesystem::path settings; ///< --settings, default <program folder>/quirzo.ini
    std::filesystem::path sources;  ///< --sources, default data/questions
    std::filesystem::path out;      ///< --out (export)
    std::string category;           ///< --category (import)
    std::filesystem::path fonts;    ///< --fit-text FONT_FOLDER (validate)
    bool all = false;               ///< --all (topten)
    std::vector<std::filesystem::path> files;
};

/// Runs the tool as `quirzo-questions <command> [options] [files]`; returns the exit code.
/// Messages are in English; errors go to `err`. `programFolder` gives the defaults.
int RunTool(const std::vector<std::string>& args, const std::filesystem::path& programFolder,
            std::ostream& out, std::ostream& err);

// The commands, each returning the exit code.
int CommandBuild(const ToolOptions& options, std::ostream& out, std::ostream& err);
int CommandValidate(const ToolOptions& options, std::ostream& out, std::ostream& err);
int CommandImport(const ToolOptions& options, std::ostream& out, std::ostream& err);
int CommandExport(const ToolOptions& options, std::ostream& out, std::ostream& err);
int CommandStats(const ToolOptions& options, std::ostream& out, std::ostream& err);
int CommandTopTen(const ToolOptions& options, std::ostream& out, std::ostream& err);

} // namespace quirzo::bank
