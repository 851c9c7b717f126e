#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace quirzo {

/// Every failure of the question bank file (and of the settings file that holds its
/// password). what() is the Italian message the game shows to the player, naming the file
/// and the cause; English() is the same for the command-line tools.
class DatabaseError : public std::runtime_error {
public:
    enum class Cause {
        Missing,          ///< the file does not exist
        NotAFile,         ///< the path names a folder or a device
        PermissionDenied, ///< the file cannot be read
        Empty,            ///< the file has no bytes
        NotADatabase,     ///< the content is not an encrypted question bank
        WrongPassword,    ///< an encrypted file the password does not open (or a damaged one)
        MissingTables,    ///< a database without the tables or columns the game uses
        ReadOnlyFile,     ///< the file may not be written
        ReadOnlyFolder,   ///< the folder may not be written (the journal lives there)
        Locked,           ///< another program holds the file locked
        NotSqlCipher,     ///< the database library is not SQLCipher
        AlreadyExists,    ///< a new bank would overwrite an existing file
        NotOpen,          ///< an operation before the connection was opened
        Statement,        ///< a statement failed; detail holds the engine's message
        SettingsMissing,  ///< the settings file does not exist or cannot be read
        SettingsInvalid,  ///< the settings file lacks the password or has a bad line
    };

    DatabaseError(Cause cause, std::filesystem::path file, std::string detail = {});

    Cause cause() const { return cause_; }
    const std::filesystem::path& file() const { return file_; }
    /// The engine's own message or the offending line, when there is one.
    const std::string& detail() const { return detail_; }
    /// The message in English.
    std::string English() const;

private:
    Cause cause_;
    std::filesystem::path file_;
    std::string detail_;
};

} // namespace quirzo
