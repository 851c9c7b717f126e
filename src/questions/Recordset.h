#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace quirzo {

/// The rows of one query, read forward from the first: Eof() is true after the last row.
/// Columns are found by name without regard to case. Opened by Database::Query and released
/// by Close() or when the object goes away.
class Recordset {
public:
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    ~Recordset();

    bool Eof() const;
    /// @pre !Eof()
    void MoveNext();

    /// The value of a column of the current row as text; NULL reads as an empty text.
    /// @pre !Eof(); throws DatabaseError when there is no such column.
    std::string Text(std::string_view column) const;
    /// The value of a column of the current row as an integer; NULL reads as 0.
    std::int64_t Integer(std::string_view column) const;

    /// Releases the rows; the object then reads as Eof.
    void Close();

    struct Impl;

private:
    friend class Database;
    explicit Recordset(std::unique_ptr<Impl> impl);
    int ColumnIndex(std::string_view column) const;

    std::unique_ptr<Impl> impl_;
};

} // namespace quirzo
