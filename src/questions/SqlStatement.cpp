#include "questions/SqlStatement.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace quirzo {

SqlStatement::SqlStatement(std::string sql, std::vector<SqlValue> params)
    : sql_(std::move(sql)), params_(std::move(params)) {}

SqlStatement& SqlStatement::Append(std::string_view sql) {
    assert(sql.find('?') == std::string_view::npos);
    sql_ += sql;
    return *this;
}

SqlStatement& SqlStatement::Append(std::string_view sql, SqlValue value) {
    assert(std::count(sql.begin(), sql.end(), '?') == 1);
    sql_ += sql;
    params_.push_back(std::move(value));
    return *this;
}

std::string SqlLiteral(const SqlValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return "Null";
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    std::string literal = "'";
    for (char c : std::get<std::string>(value)) {
        if (c == '\'') literal += '\'';
        literal += c;
    }
    return literal + "'";
}

std::string SqlStatement::Text() const {
    // The statements built here put `?` only where a value goes, never inside a literal.
    std::string text;
    std::size_t next = 0;
    for (char c : sql_) {
        if (c != '?') {
            text += c;
            continue;
        }
        if (next >= params_.size()) throw std::logic_error("SqlStatement: more ? than values");
        text += SqlLiteral(params_[next++]);
    }
    return text;
}

} // namespace quirzo
