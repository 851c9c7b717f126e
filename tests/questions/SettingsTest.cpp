#include "questions/Settings.h"
#include "BankFixture.h"
#include "questions/DatabaseError.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace quirzo;
using namespace quirzo::testing_bank;
using Cause = DatabaseError::Cause;

namespace {

struct SettingsCase {
    const char* name;
    const char* text; ///< nullptr: no file
    Cause cause;
    const char* english; ///< part of the English message
};

void PrintTo(const SettingsCase& c, std::ostream* os) {
    *os << c.name;
}

const SettingsCase kFaults[] = {
    {"Missing", nullptr, Cause::SettingsMissing, "missing or unreadable"},
    {"NoPassword", "# nothing\nother = 1\n", Cause::SettingsInvalid, "password is missing"},
    {"EmptyPassword", "database_password =   \n", Cause::SettingsInvalid, "password is missing"},
    {"LineWithoutEquals", "# ok\ndatabase_password pantofola\n", Cause::SettingsInvalid,
     "(line 2)"},
};

class SettingsFaultTest : public testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsFaultTest, NamesTheFileAndNeverShowsTheLine) {
    TempFolder folder;
    const auto file = folder.path() / ProgramSettings::kFileName;
    if (GetParam().text) std::ofstream(file) << GetParam().text;
    try {
        ProgramSettings::Load(file);
        FAIL() << "loaded";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.cause(), GetParam().cause);
        EXPECT_NE(error.English().find(GetParam().english), std::string::npos) << error.English();
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos);
        EXPECT_EQ(std::string(error.what()).find("pantofola"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(ProgramSettings, SettingsFaultTest, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramSettings, ReadsThePasswordBetweenCommentsAndOtherKeys) {
    TempFolder folder;
    const auto file = folder.path() / ProgramSettings::kFileName;
    std::ofstream(file)
        << "# Settings\r\n\r\nlanguage = it\r\n  database_password =  pan to#fola \r\n";
    EXPECT_EQ(ProgramSettings::Load(file).databasePassword, "pan to#fola");
}

} // namespace
