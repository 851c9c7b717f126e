#include "shell/StartupCheck.h"

#include <algorithm>
#include <fstream>

namespace quirzo {

namespace {

constexpr std::size_t NamedOnScreen = 6;

bool startsWith(const std::string& s, std::string_view prefix) {
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

std::string extension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

std::string head(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(12, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
    return bytes;
}

} // namespace

bool StartupCheck::LooksLike(const std::string& path, const std::string& h) {
    const std::string ext = extension(path);
    if (ext == ".gif") return startsWith(h, "GIF87a") || startsWith(h, "GIF89a");
    if (ext == ".jpg" || ext == ".jpeg") return startsWith(h, "\xFF\xD8\xFF");
    if (ext == ".png") return startsWith(h, "\x89PNG\r\n\x1A\n");
    if (ext == ".wav")
        return startsWith(h, "RIFF") && h.size() >= 12 && h.compare(8, 4, "WAVE") == 0;
    if (ext == ".ttf" || ext == ".otf")
        return startsWith(h, std::string("\0\1\0\0", 4)) || startsWith(h, "OTTO") ||
               startsWith(h, "true");
    return !h.empty();
}

StartupCheck StartupCheck::Run(const std::filesystem::path& programFolder) {
    return Run(programFolder, GameFiles());
}

StartupCheck StartupCheck::Run(const std::filesystem::path& programFolder,
                               const std::vector<GameFile>& files) {
    StartupCheck check;
    // The program folder comes with a trailing separator; the messages name it without.
    check.folder_ = programFolder.has_filename() ? programFolder : programFolder.parent_path();
    for (const GameFile& f : files) {
        const auto path = programFolder / f.path;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec))
            check.problems_.push_back({f, Fault::Missing});
        else if (!LooksLike(f.path, head(path)))
            check.problems_.push_back({f, Fault::Damaged});
    }
    return check;
}

bool StartupCheck::canStart() const {
    return std::all_of(problems_.begin(), problems_.end(),
                       [](const Problem& p) { return p.file.kind == GameFile::Kind::Sound; });
}

std::string StartupCheck::Italian() const {
    if (problems_.empty()) return {};
    std::string text = canStart() ? "Mancano alcuni suoni del gioco, o sono danneggiati:\n"
                                  : "Mancano alcuni file del gioco, o sono danneggiati:\n";
    for (std::size_t i = 0; i < problems_.size() && i < NamedOnScreen; ++i) {
        const Problem& p = problems_[i];
        text += "• " + p.file.path + (p.fault == Fault::Missing ? " (manca)" : " (danneggiato)");
        text += "\n";
    }
    if (problems_.size() > NamedOnScreen) {
        const std::size_t more = problems_.size() - NamedOnScreen;
        text += more == 1 ? "• e un altro file\n" : "• e altri " + std::to_string(more) + " file\n";
    }
    text += "\nNella cartella " + folder_.string() + ".\n";
    text += canStart() ? "Il gioco proseguirà senza questi suoni."
                       : "Il gioco non può partire: reinstallalo per rimettere a posto i file.";
    return text;
}

std::string StartupCheck::English() const {
    std::string line = std::to_string(problems_.size()) +
                       (problems_.size() == 1 ? " file" : " files") + " missing or damaged in " +
                       folder_.string() + ":";
    for (std::size_t i = 0; i < problems_.size(); ++i) {
        const Problem& p = problems_[i];
        line += (i == 0 ? " " : ", ") + p.file.path +
                (p.fault == Fault::Missing ? " (missing)" : " (damaged)");
    }
    line += canStart() ? "; playing without those sounds" : "; the game cannot start";
    return line;
}

} // namespace quirzo
