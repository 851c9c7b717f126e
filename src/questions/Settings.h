#pragma once

#include <filesystem>
#include <string>

namespace quirzo {

/// The settings file the build writes beside the program: lines of `key = value`, with `#`
/// starting a comment. It holds the password of the question bank, which is a build setting
/// and never appears in the code.
struct ProgramSettings {
    /// The file name in the program folder.
    static constexpr const char* kFileName = "quirzo.ini";

    std::string databasePassword;

    /// Reads a settings file; throws DatabaseError (SettingsMissing, SettingsInvalid).
    static ProgramSettings Load(const std::filesystem::path& file);
};

} // namespace quirzo
