#include "questions/DatabaseError.h"

namespace quirzo {

namespace {

struct Wording {
    const char* italian;
    const char* english;
};

Wording WordingOf(DatabaseError::Cause cause) {
    using C = DatabaseError::Cause;
    switch (cause) {
    case C::Missing:
        return {"il file non esiste", "the file does not exist"};
    case C::NotAFile:
        return {"non è un file", "it is not a file"};
    case C::PermissionDenied:
        return {"non si hanno i permessi per leggerlo", "permission denied"};
    case C::Empty:
        return {"il file è vuoto", "the file is empty"};
    case C::NotADatabase:
        return {"il file non è un archivio di domande del gioco",
                "the file is not a question bank of the game"};
    case C::WrongPassword:
        return {"la password non è quella giusta, oppure il file è danneggiato",
                "the password is wrong, or the file is damaged"};
    case C::MissingTables:
        return {"mancano le tabelle delle domande o della classifica",
                "the question or top-ten tables are missing"};
    case C::ReadOnlyFile:
        return {"il file è di sola lettura", "the file is read-only"};
    case C::ReadOnlyFolder:
        return {"la cartella che lo contiene è di sola lettura",
                "the folder holding it is read-only"};
    case C::Locked:
        return {"il file è bloccato da un altro programma",
                "the file is locked by another program"};
    case C::NotSqlCipher:
        return {"la libreria del database installata non è SQLCipher",
                "the installed database library is not SQLCipher"};
    case C::AlreadyExists:
        return {"il file esiste già", "the file already exists"};
    case C::NotOpen:
        return {"il database non è stato aperto", "the database has not been opened"};
    case C::Statement:
        return {"errore del database", "database error"};
    case C::SettingsMissing:
        return {"il file manca o non si può leggere", "the file is missing or unreadable"};
    case C::SettingsInvalid:
        return {"manca la password del database, o una riga non è nella forma chiave = valore",
                "the database password is missing, or a line is not of the form key = value"};
    }
    return {"errore sconosciuto", "unknown error"};
}

bool IsSettings(DatabaseError::Cause cause) {
    return cause == DatabaseError::Cause::SettingsMissing ||
           cause == DatabaseError::Cause::SettingsInvalid;
}

std::string Compose(const char* prefix, const std::filesystem::path& file, const char* cause,
                    const std::string& detail) {
    std::string text = std::string(prefix) + " \"" + file.string() + "\": " + cause;
    if (!detail.empty()) text += " (" + detail + ")";
    return text + ".";
}

/// A settings error carries the number of the faulty line, never its text (it may hold the
/// password); the line number is worded in the message's language.
std::string Detail(DatabaseError::Cause cause, const std::string& detail, const char* line) {
    if (cause != DatabaseError::Cause::SettingsInvalid || detail.empty()) return detail;
    return std::string(line) + " " + detail;
}

std::string ItalianMessage(DatabaseError::Cause cause, const std::filesystem::path& file,
                           const std::string& detail) {
    const char* prefix = IsSettings(cause) ? "Impossibile leggere il file delle impostazioni"
                                           : "Impossibile usare l'archivio delle domande";
    return Compose(prefix, file, WordingOf(cause).italian, Detail(cause, detail, "riga"));
}

} // namespace

DatabaseError::DatabaseError(Cause cause, std::filesystem::path file, std::string detail)
    : std::runtime_error(ItalianMessage(cause, file, detail)), cause_(cause),
      file_(std::move(file)), detail_(std::move(detail)) {}

std::string DatabaseError::English() const {
    const char* prefix =
        IsSettings(cause_) ? "Cannot read the settings file" : "Cannot use the question bank";
    return Compose(prefix, file_, WordingOf(cause_).english, Detail(cause_, detail_, "line"));
}

} // namespace quirzo
