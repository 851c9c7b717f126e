#include "Csv.h"

#include <gtest/gtest.h>

using namespace quirzo::bank;

namespace {

struct CsvCase {
    const char* name;
    const char* text;
    std::vector<CsvRecord> records;
};

void PrintTo(const CsvCase& c, std::ostream* os) {
    *os << c.name;
}

const CsvCase kCases[] = {
    {"Plain", "a,b,c\n1,2,3\n", {{1, {"a", "b", "c"}}, {2, {"1", "2", "3"}}}},
    {"EmptyFieldsKeepTheirPlace", "a,,\n", {{1, {"a", "", ""}}}},
    {"QuotedCommaAndQuote",
     "\"Chi dipinse \"\"Guernica\"\"?\",\"1,5\"\n",
     {{1, {"Chi dipinse \"Guernica\"?", "1,5"}}}},
    {"LineBreakInsideQuotesKeepsLineNumbers",
     "a,\"due\nrighe\"\nb,c\n",
     {{1, {"a", "due\nrighe"}}, {3, {"b", "c"}}}},
    {"CrLfAndNoFinalLineBreak", "a,b\r\nc,d", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
    {"ByteOrderMarkAndBlankLines",
     "\xEF\xBB\xBF"
     "a\n\n\r\nb\n",
     {{1, {"a"}}, {4, {"b"}}}},
    {"EmptyQuotedFieldIsARecord", "\"\"\n", {{1, {""}}}},
    {"AccentsPassThrough", "città,perché\n", {{1, {"città", "perché"}}}},
};

class ParseCsvTest : public testing::TestWithParam<CsvCase> {};

TEST_P(ParseCsvTest, SplitsRecordsAndFields) {
    const auto records = ParseCsv(GetParam().text);
    ASSERT_EQ(records.size(), GetParam().records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].line, GetParam().records[i].line) << "record " << i;
        EXPECT_EQ(records[i].fields, GetParam().records[i].fields) << "record " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Csv, ParseCsvTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CsvFault {
    const char* name;
    const char* text;
    int line;
};

void PrintTo(const CsvFault& c, std::ostream* os) {
    *os << c.name;
}

const CsvFault kFaults[] = {
    {"QuoteNeverClosed", "a,b\nc,\"aperta\nd,e\n", 2},
    {"TextAfterClosingQuote", "a\n\"x\"y,b\n", 2},
    {"QuoteInsideAnUnquotedField", "a\nx\"y\"\n", 2},
    {"InvalidUtf8", "a\nb\n\xC3\x28\n", 3},
    {"OverlongUtf8", "\xC0\xAF\n", 1},
};

class CsvFaultTest : public testing::TestWithParam<CsvFault> {};

TEST_P(CsvFaultTest, NamesTheLine) {
    try {
        ParseCsv(GetParam().text);
        FAIL() << "accepted";
    } catch (const CsvError& error) {
        EXPECT_EQ(error.line(), GetParam().line) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Csv, CsvFaultTest, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Csv, WrittenLinesReadBackTheSame) {
    const std::vector<std::string> fields{
        "semplice", "con, virgola", "con \"virgolette\"", "due\nrighe", "", "l'apostrofo"};
    const auto line = CsvLine(fields);
    EXPECT_EQ(line.substr(0, 9), "semplice,");
    const auto records = ParseCsv(line);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fields, fields);
}

} // namespace
