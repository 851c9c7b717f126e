#pragma once

#include "shell/GameFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quirzo {

/// What the start-up check found wrong with the game's files (`GameFiles`).
class StartupCheck {
public:
    enum class Fault { Missing, Damaged };
    struct Problem {
        GameFile file;
        Fault fault;
    };

    /// Looks at every file of `GameFiles` in @p programFolder: that it is there and that it
    /// begins as a file of its kind does (GIF, JPEG, PNG, WAVE, TrueType or OpenType). Only
    /// the first bytes are read, so the check costs next to nothing.
    static StartupCheck Run(const std::filesystem::path& programFolder);
    /// The same check on the files @p files.
    static StartupCheck Run(const std::filesystem::path& programFolder,
                            const std::vector<GameFile>& files);

    /// Whether the first bytes @p head of a file look like a file named @p path.
    static bool LooksLike(const std::string& path, const std::string& head);

    const std::vector<Problem>& problems() const { return problems_; }
    bool allFound() const { return problems_.empty(); }
    /// The game can start without its missing sounds (it plays silently in their place), not
    /// without a picture or a font.
    bool canStart() const;

    /// The problems told to the player, in Italian, for the message screen: at most a few
    /// files by name and how many more.
    std::string Italian() const;
    /// The problems in one line of English for the command line, every file named.
    std::string English() const;

private:
    std::filesystem::path folder_;
    std::vector<Problem> problems_;
};

} // namespace quirzo
