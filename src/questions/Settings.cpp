#include "questions/Settings.h"

#include "questions/DatabaseError.h"

#include <fstream>

namespace quirzo {

namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

ProgramSettings ProgramSettings::Load(const std::filesystem::path& file) {
    using C = DatabaseError::Cause;
    std::ifstream in(file);
    if (!in || std::filesystem::is_directory(file)) throw DatabaseError(C::SettingsMissing, file);
    ProgramSettings settings;
    bool havePassword = false;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string content = Trim(line);
        if (content.empty() || content.front() == '#') continue;
        const auto equals = content.find('=');
        if (equals == std::string::npos)
            throw DatabaseError(C::SettingsInvalid, file, std::to_string(number));
        const std::string key = Trim(content.substr(0, equals));
        if (key == "database_password") {
            settings.databasePassword = Trim(content.substr(equals + 1));
            havePassword = true;
        }
    }
    if (!havePassword || settings.databasePassword.empty())
        throw DatabaseError(C::SettingsInvalid, file);
    return settings;
}

} // namespace quirzo
