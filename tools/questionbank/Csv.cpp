#include "Csv.h"

namespace quirzo::bank {

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t min = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xe0) == 0xc0) {
            extra = 1;
            min = 0x80;
        } else if ((c & 0xf0) == 0xe0) {
            extra = 2;
            min = 0x800;
        } else if ((c & 0xf8) == 0xf0) {
            extra = 3;
            min = 0x10000;
        } else {
            return false;
        }
        if (i + extra >= text.size()) return false;
        char32_t code = c & (0x3f >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            code = (code << 6) | (next & 0x3f);
        }
        if (code < min || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        i += extra + 1;
    }
    return true;
}

std::vector<CsvRecord> ParseCsv(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<CsvRecord> records;
    CsvRecord record;
    std::string field;
    int line = 1;
    record.line = 1;
    bool fieldStarted = false; // something (even an empty quoted field) is in the record
    std::size_t i = 0;

    auto endField = [&] {
        record.fields.push_back(std::move(field));
        field.clear();
    };
    auto endRecord = [&] {
        endField();
        const bool blank = record.fields.size() == 1 && record.fields[0].empty() && !fieldStarted;
        if (!blank) records.push_back(std::move(record));
        record = CsvRecord{};
        fieldStarted = false;
    };

    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            if (!field.empty())
                throw CsvError(line, "a quote inside a field that does not start with a quote");
            fieldStarted = true;
            ++i;
            const int opened = line;
            while (true) {
                if (i >= text.size()) throw CsvError(opened, "a quoted field is never closed");
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (text[i] == '\n') ++line;
                field += text[i++];
            }
            if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                throw CsvError(line, "text after the closing quote of a field");
            continue;
        }
        if (c == ',') {
            fieldStarted = true;
            endField();
            ++i;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        } else if (c == '\n') {
            endRecord();
            ++line;
            record.line = line;
            ++i;
        } else {
            field += c;
            ++i;
        }
    }
    if (!field.empty() || fieldStarted || !record.fields.empty()) endRecord();

    for (const auto& r : records) {
        for (const auto& f : r.fields) {
            if (!IsValidUtf8(f)) throw CsvError(r.line, "the text is not valid UTF-8");
        }
    }
    return records;
}

std::string CsvField(std::string_view value) {
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(value);
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) line += ',';
        line += CsvField(fields[i]);
    }
    return line + "\n";
}

} // namespace quirzo::bank
