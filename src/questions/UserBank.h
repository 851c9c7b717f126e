#pragma once

#include <filesystem>
#include <string>

namespace quirzo {

/// Where the question bank and its records live for this run.
///
/// A game run from its build folder keeps the bank beside the program. An installed game's
/// program folder is read-only: its bank is then the pattern for a copy in the user's data
/// folder, made at the first start. When a different bank is installed later (a new release
/// with new questions), the copy takes its questions and keeps its own top-ten records.
struct BankLocation {
    std::filesystem::path file; ///< the bank the game opens
    bool copied = false;        ///< made from the installed bank at this start
    bool refreshed = false;     ///< given the installed bank's questions at this start
};

/// The user's data folder for the game: $XDG_DATA_HOME/quirzo, or ~/.local/share/quirzo.
/// Empty when neither variable is set.
std::filesystem::path UserDataFolder();

/// The file an installation puts beside the program: its bank is only a pattern.
inline constexpr const char* kInstalledMarker = "quirzo.installato";

/// True when the game in @p programFolder keeps its bank in the user's data folder: it was
/// installed (the marker file is there), or the program may not write its own folder.
bool UsesUserFolder(const std::filesystem::path& programFolder);

/// The copy of the installed bank @p installed in @p userFolder, made when missing and given
/// the installed questions when a different bank has been installed since (@p password opens
/// both). The installed bank is never changed; a failed refresh leaves the copy and its
/// records as they were.
/// @throws DatabaseError when the installed bank is missing or the copy cannot be made
BankLocation PrepareUserBank(const std::filesystem::path& installed,
                             const std::filesystem::path& userFolder, const std::string& password);

} // namespace quirzo
