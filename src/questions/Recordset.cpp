#include "questions/Recordset.h"

#include "questions/SqliteDetail.h"

#include <strings.h>

namespace quirzo {

void Recordset::Impl::Step() {
    const int rc = sqlite3_step(statement.get());
    if (rc == SQLITE_ROW) {
        eof = false;
        return;
    }
    eof = true;
    if (rc != SQLITE_DONE) sqlite_detail::Throw(db, rc, file);
}

Recordset::Recordset(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

bool Recordset::Eof() const {
    return !impl_ || impl_->eof;
}

void Recordset::MoveNext() {
    if (!Eof()) impl_->Step();
}

int Recordset::ColumnIndex(std::string_view column) const {
    if (Eof())
        throw DatabaseError(DatabaseError::Cause::Statement, impl_ ? impl_->file : "",
                            "lettura oltre l'ultima riga");
    const std::string name(column);
    for (std::size_t i = 0; i < impl_->columns.size(); ++i) {
        if (strcasecmp(impl_->columns[i].c_str(), name.c_str()) == 0) return static_cast<int>(i);
    }
    throw DatabaseError(DatabaseError::Cause::Statement, impl_->file, "manca la colonna " + name);
}

std::string Recordset::Text(std::string_view column) const {
    const int index = ColumnIndex(column);
    const auto* text = sqlite3_column_text(impl_->statement.get(), index);
    if (!text) return {};
    const int bytes = sqlite3_column_bytes(impl_->statement.get(), index);
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes));
}

std::int64_t Recordset::Integer(std::string_view column) const {
    return sqlite3_column_int64(impl_->statement.get(), ColumnIndex(column));
}

void Recordset::Close() {
    impl_.reset();
}

} // namespace quirzo
