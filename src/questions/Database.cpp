#include "questions/Database.h"

#include "questions/SqliteDetail.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace quirzo {

namespace sqlite_detail {

DatabaseError::Cause UnreadableCause(const std::filesystem::path& file) {
    static constexpr char kPlainHeader[] = "SQLite format 3";
    std::array<char, sizeof kPlainHeader> head{};
    std::ifstream in(file, std::ios::binary);
    in.read(head.data(), head.size());
    if (in.gcount() == static_cast<std::streamsize>(head.size()) &&
        std::memcmp(head.data(), kPlainHeader, head.size()) == 0)
        return DatabaseError::Cause::NotADatabase;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // SQLCipher writes whole pages of 1024 bytes (or a multiple), a text file seldom does.
    if (error || size % 1024 != 0) return DatabaseError::Cause::NotADatabase;
    return DatabaseError::Cause::WrongPassword;
}

void Throw(sqlite3* db, int rc, const std::filesystem::path& file) {
    using C = DatabaseError::Cause;
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw DatabaseError(C::Locked, file);
    case SQLITE_READONLY:
        throw DatabaseError(C::ReadOnlyFile, file);
    case SQLITE_NOTADB:
        throw DatabaseError(UnreadableCause(file), file);
    case SQLITE_PERM:
        throw DatabaseError(C::PermissionDenied, file);
    default:
        throw DatabaseError(C::Statement, file, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    }
}

} // namespace sqlite_detail

namespace {

using C = DatabaseError::Cause;

struct ConnectionDeleter {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using ConnectionHandle = std::unique_ptr<sqlite3, ConnectionDeleter>;

/// Write permission as the file system grants it, and as the owner marked it: a file or folder
/// with no write bit counts as read-only even for the superuser, who could otherwise write it.
bool Writable(const std::filesystem::path& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return false;
    return (info.st_mode & 0222) != 0 && access(path.c_str(), W_OK) == 0;
}

/// Refuses what the file system already shows to be unusable, before the engine touches it.
void CheckFile(const ConnectionSettings& settings) {
    const auto& file = settings.file;
    struct stat info {};
    if (stat(file.c_str(), &info) != 0) {
        throw DatabaseError(errno == ENOENT || errno == ENOTDIR ? C::Missing : C::PermissionDenied,
                            file);
    }
    if (!S_ISREG(info.st_mode)) throw DatabaseError(C::NotAFile, file);
    if (access(file.c_str(), R_OK) != 0) throw DatabaseError(C::PermissionDenied, file);
    if (info.st_size == 0) throw DatabaseError(C::Empty, file);
    if (settings.readOnly) return;
    if (!Writable(file)) throw DatabaseError(C::ReadOnlyFile, file);
    // The rollback journal is made beside the file at every write.
    auto folder = file.parent_path();
    if (folder.empty()) folder = ".";
    if (!Writable(folder)) throw DatabaseError(C::ReadOnlyFolder, file);
}

void Run(sqlite3* db, const char* sql, const std::filesystem::path& file) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) sqlite_detail::Throw(db, rc, file);
}

} // namespace

struct Database::Impl {
    ConnectionHandle db;
    std::filesystem::path file;

    sqlite_detail::StatementHandle Prepare(const SqlStatement& statement) const;
    void Configure(const std::string& password, std::chrono::milliseconds busyTimeout);
};

sqlite_detail::StatementHandle Database::Impl::Prepare(const SqlStatement& statement) const {
    if (!db) throw DatabaseError(C::NotOpen, file);
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db.get(), statement.Sql().c_str(), -1, &raw, nullptr);
    sqlite_detail::StatementHandle handle(raw);
    if (rc != SQLITE_OK) sqlite_detail::Throw(db.get(), rc, file);
    const auto& params = statement.Params();
    if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(raw))
        throw DatabaseError(C::Statement, file, "numero di parametri errato");
    for (std::size_t i = 0; i < params.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        int bound = SQLITE_OK;
        if (const auto* number = std::get_if<std::int64_t>(&params[i])) {
            bound = sqlite3_bind_int64(raw, index, *number);
        } else if (const auto* text = std::get_if<std::string>(&params[i])) {
            bound = sqlite3_bind_text(raw, index, text->data(), static_cast<int>(text->size()),
                                      SQLITE_TRANSIENT);
        } else {
            bound = sqlite3_bind_null(raw, index);
        }
        if (bound != SQLITE_OK) sqlite_detail::Throw(db.get(), bound, file);
    }
    return handle;
}

void Database::Impl::Configure(const std::string& password, std::chrono::milliseconds busyTimeout) {
    sqlite3* raw = db.get();
    // An empty key would leave the file unencrypted: only the tests make such a file, to show
    // that a plain SQLite file is refused.
    if (!password.empty() &&
        sqlite3_key(raw, password.data(), static_cast<int>(password.size())) != SQLITE_OK)
        throw DatabaseError(C::NotSqlCipher, file);
    sqlite3_busy_timeout(raw, static_cast<int>(busyTimeout.count()));

    // A plain SQLite library ignores the cipher pragma and returns no row.
    bool cipher = false;
    auto onRow = [](void* flag, int, char** values, char**) {
        *static_cast<bool*>(flag) = values[0] && values[0][0] != '\0';
        return 0;
    };
    sqlite3_exec(raw, "PRAGMA cipher_version", onRow, &cipher, nullptr);
    if (!cipher) throw DatabaseError(C::NotSqlCipher, file);

    // The first read of the schema is where a wrong password or a foreign file shows.
    Run(raw, "SELECT count(*) FROM sqlite_master", file);
    Run(raw, "PRAGMA synchronous=FULL", file);
    // Enough cache to keep the question index decrypted between draws.
    Run(raw, "PRAGMA cache_size=-16384", file);
}

Database::Database() : impl_(std::make_unique<Impl>()) {}
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

void Database::Open(const ConnectionSettings& settings) {
    Close();
    impl_->file = settings.file;
    CheckFile(settings);

    sqlite3* raw = nullptr;
    const int flags = settings.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    const int rc = sqlite3_open_v2(settings.file.c_str(), &raw, flags, nullptr);
    ConnectionHandle db(raw);
    if (rc != SQLITE_OK) {
        if (rc == SQLITE_CANTOPEN) throw DatabaseError(C::PermissionDenied, settings.file);
        sqlite_detail::Throw(raw, rc, settings.file);
    }
    impl_->db = std::move(db);
    try {
        impl_->Configure(settings.password, settings.busyTimeout);
        if (!settings.readOnly && sqlite3_db_readonly(impl_->db.get(), "main") == 1)
            throw DatabaseError(C::ReadOnlyFile, settings.file);
    } catch (...) {
        impl_->db.reset();
        throw;
    }
}

Database Database::CreateNew(const std::filesystem::path& file, const std::string& password) {
    // O_EXCL makes sure an existing file, records and all, is never taken over.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
        if (errno == EEXIST) throw DatabaseError(C::AlreadyExists, file);
        throw DatabaseError(errno == EROFS || errno == EACCES ? C::ReadOnlyFolder : C::Missing,
                            file);
    }
    ::close(fd);
    Database database;
    database.impl_->file = file;
    try {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        database.impl_->db.reset(raw);
        if (rc != SQLITE_OK) sqlite_detail::Throw(raw, rc, file);
        database.impl_->Configure(password, std::chrono::seconds(5));
        // The mode is stored in the file: every later connection uses the log too.
        if (!password.empty()) Run(raw, "PRAGMA journal_mode=WAL", file);
    } catch (...) {
        database.Close();
        std::filesystem::remove(file);
        throw;
    }
    return database;
}

bool Database::IsOpen() const {
    return impl_ && impl_->db != nullptr;
}

const std::filesystem::path& Database::File() const {
    return impl_->file;
}

int Database::Execute(const SqlStatement& statement) {
    auto prepared = impl_->Prepare(statement);
    int rc = sqlite3_step(prepared.get());
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(prepared.get());
    if (rc != SQLITE_DONE) sqlite_detail::Throw(impl_->db.get(), rc, impl_->file);
    return sqlite3_changes(impl_->db.get());
}

int Database::ExecuteTransient(const SqlStatement& statement) {
    if (!IsOpen()) throw DatabaseError(C::NotOpen, impl_->file);
    // With a write-ahead log, NORMAL commits without syncing; a crash can lose the change but
    // never damages the file. Every other write stays FULL.
    Run(impl_->db.get(), "PRAGMA synchronous=NORMAL", impl_->file);
    struct RestoreFull {
        Impl& impl;
        ~RestoreFull() {
            sqlite3_exec(impl.db.get(), "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        }
    } restore{*impl_};
    return Execute(statement);
}

std::int64_t Database::QueryCount(const SqlStatement& select) {
    return QueryInteger(
        SqlStatement("SELECT count(*) FROM (" + select.Sql() + ")", select.Params()));
}

std::int64_t Database::QueryInteger(const SqlStatement& query) {
    auto prepared = impl_->Prepare(query);
    const int rc = sqlite3_step(prepared.get());
    if (rc == SQLITE_DONE) return 0;
    if (rc != SQLITE_ROW) sqlite_detail::Throw(impl_->db.get(), rc, impl_->file);
    return sqlite3_column_int64(prepared.get(), 0);
}

Recordset Database::Query(const SqlStatement& select) {
    auto impl = std::make_unique<Recordset::Impl>();
    impl->statement = impl_->Prepare(select);
    impl->db = impl_->db.get();
    impl->file = impl_->file;
    const int columns = sqlite3_column_count(impl->statement.get());
    for (int i = 0; i < columns; ++i)
        impl->columns.emplace_back(sqlite3_column_name(impl->statement.get(), i));
    impl->Step();
    return Recordset(std::move(impl));
}

void Database::Close() {
    if (impl_) impl_->db.reset();
}

Database::Transaction::Transaction(Database& database) : database_(database) {
    database_.Execute(SqlStatement("BEGIN IMMEDIATE"));
}

Database::Transaction::~Transaction() {
    if (open_ && database_.IsOpen()) {
        try {
            database_.Execute(SqlStatement("ROLLBACK"));
        } catch (const DatabaseError&) {
            // Nothing more can be done here; the engine rolls back when the connection closes.
        }
    }
}

void Database::Transaction::Commit() {
    database_.Execute(SqlStatement("COMMIT"));
    open_ = false;
}

} // namespace quirzo
