#pragma once

#include "questions/Recordset.h"
#include "questions/SqlStatement.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace quirzo {

/// Where the question bank is and how to open it. The file path travels as a path, never
/// spliced into a text the engine parses, so any folder name works.
struct ConnectionSettings {
    std::filesystem::path file;
    std::string password;
    /// How long to wait for a lock held by another program before giving up.
    std::chrono::milliseconds busyTimeout{std::chrono::seconds(5)};
    bool readOnly = false;
};

/// The one connection to an encrypted SQLCipher file, with the few operations the question
/// bank needs: execute a statement, count the rows of a query, read a query forward, close.
/// Every failure is a DatabaseError naming the file and the cause. Writes are durable
/// (synchronous FULL): a committed change survives the program being killed, or the machine
/// losing power. Banks made by CreateNew use a write-ahead log, so that a change which need
/// not be durable (ExecuteTransient) costs no wait for the disk.
class Database {
public:
    Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    /// Opens an existing file; never creates one. Refuses a missing, empty, unreadable or
    /// (unless readOnly) unwritable file or folder, a library that is not SQLCipher and a
    /// file the password does not open. A failed open writes nothing to the file.
    void Open(const ConnectionSettings& settings);

    /// Makes a new, empty encrypted file in write-ahead-log mode and opens it; refuses an
    /// existing path.
    static Database CreateNew(const std::filesystem::path& file, const std::string& password);

    bool IsOpen() const;
    /// The file of the connection (empty before the first Open).
    const std::filesystem::path& File() const;

    /// Runs a statement that returns no rows; returns how many rows it changed.
    int Execute(const SqlStatement& statement);
    /// The same for a change that may be lost if the machine stops before the disk has it (it
    /// is undone at the next start anyway). The file stays consistent either way, and a later
    /// durable change makes this one durable too.
    int ExecuteTransient(const SqlStatement& statement);
    /// The number of rows a SELECT returns.
    std::int64_t QueryCount(const SqlStatement& select);
    /// The first column of the first row of a query, as an integer (0 when it has no row).
    std::int64_t QueryInteger(const SqlStatement& query);
    /// Runs a SELECT and stands on its first row (or at Eof when it has none).
    Recordset Query(const SqlStatement& select);

    /// Closes the connection; a closed object can be opened again.
    void Close();

    /// A write transaction, rolled back unless Commit() is called before it goes away.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();
        void Commit();

    private:
        Database& database_;
        bool open_ = true;
    };

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace quirzo
