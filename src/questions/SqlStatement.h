#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quirzo {

/// A value bound to a statement parameter: NULL, an integer or a text.
using SqlValue = std::variant<std::monostate, std::int64_t, std::string>;

/// An SQL statement in bound form: the text holds a `?` for every value that comes from
/// outside, and the values travel separately, so a quote in a name or a category can never
/// change what the statement does. Text() shows the same statement with the values written
/// in as literals, for reading and for tests; it is never executed.
class SqlStatement {
public:
    SqlStatement() = default;
    explicit SqlStatement(std::string sql, std::vector<SqlValue> params = {});

    /// Appends statement text that holds no parameter.
    SqlStatement& Append(std::string_view sql);
    /// Appends statement text holding exactly one `?`, and the value bound to it.
    SqlStatement& Append(std::string_view sql, SqlValue value);

    const std::string& Sql() const { return sql_; }
    const std::vector<SqlValue>& Params() const { return params_; }

    /// The statement with every `?` replaced by its value as an SQL literal: integers in
    /// decimal, texts between single quotes with inner quotes doubled, NULL as Null.
    std::string Text() const;

private:
    std::string sql_;
    std::vector<SqlValue> params_;
};

/// An SQL literal for a value, as Text() writes it.
std::string SqlLiteral(const SqlValue& value);

} // namespace quirzo
