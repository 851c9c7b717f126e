#include "questions/UserBank.h"

#include "questions/Database.h"
#include "questions/DatabaseError.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace quirzo {

namespace fs = std::filesystem;

namespace {

/// Beside the copy: which installed bank it was last given the questions of.
constexpr const char* kOriginSuffix = ".origine";

/// Size and modification time of the installed bank: a new release changes at least one.
std::string Fingerprint(const fs::path& installed) {
    std::error_code error;
    const auto size = fs::file_size(installed, error);
    if (error) throw DatabaseError(DatabaseError::Cause::Missing, installed);
    const auto time = fs::last_write_time(installed, error);
    std::ostringstream text;
    text << size << ' ' << time.time_since_epoch().count();
    return text.str();
}

std::string ReadOrigin(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

/// Writes @p text to @p file through a temporary file and a rename, so the file is always
/// either the old one or the new one.
void WriteAtomically(const fs::path& file, const std::string& text) {
    const fs::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << text << '\n';
        if (!out.flush()) throw DatabaseError(DatabaseError::Cause::ReadOnlyFolder, file);
    }
    fs::rename(temporary, file);
}

/// A copy of the installed bank in the user's folder, under a name the game never opens.
fs::path CopyBeside(const fs::path& installed, const fs::path& target) {
    const fs::path temporary = target.string() + ".nuova";
    std::error_code error;
    fs::copy_file(installed, temporary, fs::copy_options::overwrite_existing, error);
    if (error) {
        fs::remove(temporary, error);
        throw DatabaseError(DatabaseError::Cause::ReadOnlyFolder, target, error.message());
    }
    fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write,
                    fs::perm_options::add, error);
    return temporary;
}

/// Gives the copy @p user the questions of @p fresh (a copy of the new installed bank) in one
/// transaction: the records stay, and a failure changes nothing.
void RefreshQuestions(const fs::path& user, const fs::path& fresh, const std::string& password) {
    Database database;
    database.Open({user, password});
    database.Execute(SqlStatement("ATTACH DATABASE ? AS nuova KEY ?", {fresh.string(), password}));
    {
        Database::Transaction transaction(database);
        database.Execute(SqlStatement("DELETE FROM main.TabDomande"));
        database.Execute(
            SqlStatement("INSERT INTO main.TabDomande SELECT * FROM nuova.TabDomande"));
        transaction.Commit();
    }
    database.Execute(SqlStatement("DETACH DATABASE nuova"));
    database.Close();
}

} // namespace

fs::path UserDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data && fs::path(data).is_absolute())
        return fs::path(data) / "quirzo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "quirzo";
    return {};
}

bool UsesUserFolder(const fs::path& programFolder) {
    std::error_code error;
    return fs::exists(programFolder / kInstalledMarker, error) ||
           ::access(programFolder.c_str(), W_OK) != 0;
}

BankLocation PrepareUserBank(const fs::path& installed, const fs::path& userFolder,
                             const std::string& password) {
    if (userFolder.empty())
        throw DatabaseError(DatabaseError::Cause::ReadOnlyFolder, installed.parent_path());

    const std::string fingerprint = Fingerprint(installed);
    const fs::path user = userFolder / installed.filename();
    const fs::path origin = user.string() + kOriginSuffix;
    std::error_code error;
    fs::create_directories(userFolder, error);
    if (error) throw DatabaseError(DatabaseError::Cause::ReadOnlyFolder, userFolder, error.message());

    if (!fs::exists(user, error)) {
        const fs::path fresh = CopyBeside(installed, user);
        fs::rename(fresh, user);
        WriteAtomically(origin, fingerprint);
        return {user, true, false};
    }
    if (ReadOrigin(origin) == fingerprint) return {user};

    const fs::path fresh = CopyBeside(installed, user);
    try {
        RefreshQuestions(user, fresh, password);
    } catch (...) {
        fs::remove(fresh, error);
        throw;
    }
    fs::remove(fresh, error);
    WriteAtomically(origin, fingerprint);
    return {user, false, true};
}

} // namespace quirzo
