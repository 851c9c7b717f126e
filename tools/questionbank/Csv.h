#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quirzo::bank {

/// One record of a CSV text and the line it starts on (1-based).
struct CsvRecord {
    int line = 0;
    std::vector<std::string> fields;
};

/// A CSV text that breaks RFC 4180, with the line where it breaks.
class CsvError : public std::runtime_error {
public:
    CsvError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

/// Splits an RFC 4180 text into records: fields separated by commas, quoted with double quotes
/// when they hold a comma, a quote (written twice) or a line break; lines end with LF or CRLF.
/// A UTF-8 byte-order mark at the start is skipped, blank lines are ignored, and the text must
/// be valid UTF-8.
std::vector<CsvRecord> ParseCsv(std::string_view text);

/// A field as RFC 4180 writes it: quoted only when it has to be.
std::string CsvField(std::string_view value);

/// A record line: fields joined by commas, ending with LF as the files in the repository do.
std::string CsvLine(const std::vector<std::string>& fields);

/// True when the text is valid UTF-8.
bool IsValidUtf8(std::string_view text);

} // namespace quirzo::bank
