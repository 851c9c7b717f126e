#pragma once
// Internal to the questions layer: the only header that sees SQLCipher. Public headers never
// include it.

#include "questions/DatabaseError.h"
#include "questions/Recordset.h"

#include <sqlcipher/sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quirzo::sqlite_detail {

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

/// Throws the DatabaseError that matches an engine result code on an open connection.
[[noreturn]] void Throw(sqlite3* db, int rc, const std::filesystem::path& file);

/// The cause of a "file is encrypted or is not a database" answer, judged from the bytes of
/// the file: a plain SQLite file or a size no encrypted page layout gives is not a bank of the
/// game; otherwise the password is the likely fault.
DatabaseError::Cause UnreadableCause(const std::filesystem::path& file);

} // namespace quirzo::sqlite_detail

namespace quirzo {

struct Recordset::Impl {
    sqlite3* db = nullptr;
    std::filesystem::path file;
    sqlite_detail::StatementHandle statement;
    std::vector<std::string> columns;
    bool eof = true;

    /// Steps to the next row, setting eof after the last.
    void Step();
};

} // namespace quirzo
