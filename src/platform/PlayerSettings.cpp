#include "platform/PlayerSettings.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace quirzo {

namespace fs = std::filesystem;

namespace {
constexpr const char* MuteKey = "mute";
// A settings file is a few lines; anything much larger is not one.
constexpr std::uintmax_t MaxBytes = 64 * 1024;

std::string trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}
} // namespace

fs::path PlayerSettings::DefaultFile() {
    if (const char* c = std::getenv("XDG_CONFIG_HOME"); c && *c && fs::path(c).is_absolute())
        return fs::path(c) / "quirzo" / "settings.ini";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".config" / "quirzo" / "settings.ini";
    return {};
}

PlayerSettings PlayerSettings::Load(const fs::path& file) {
    PlayerSettings s;
    std::error_code error;
    if (file.empty() || !fs::is_regular_file(file, error)) return s;
    const auto size = fs::file_size(file, error);
    if (error || size > MaxBytes) return s;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        const std::string t = trimmed(line);
        const auto equals = t.find('=');
        if (equals != std::string::npos && trimmed(t.substr(0, equals)) == MuteKey)
            s.muted = trimmed(t.substr(equals + 1)) == "1";
        else if (!t.empty())
            s.otherLines_.push_back(t);
    }
    return s;
}

bool PlayerSettings::Save(const fs::path& file, std::string& why) const {
    if (file.empty()) {
        why = "no configuration folder (neither XDG_CONFIG_HOME nor HOME is set)";
        return false;
    }
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) {
        why = "cannot make " + file.parent_path().string() + ": " + error.message();
        return false;
    }
    const fs::path temporary = file.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        for (const std::string& line : otherLines_)
            out << line << "\n";
        out << MuteKey << '=' << (muted ? 1 : 0) << "\n";
        out.flush();
        if (!out) {
            why = "cannot write " + temporary.string() + ": " + std::strerror(errno);
            out.close();
            if (fs::is_regular_file(temporary, error)) fs::remove(temporary, error);
            return false;
        }
    }
    fs::rename(temporary, file, error);
    if (error) {
        why = "cannot write " + file.string() + ": " + error.message();
        if (fs::is_regular_file(temporary, error)) fs::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace quirzo
