#include "GameFolder.h"

#include "shell/GameFiles.h"

#include <fstream>
#include <stdexcept>

namespace quirzo::testing {

namespace {
/// All the bytes of a literal, the zeros in it included.
template <std::size_t N> std::string bytes(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}
} // namespace

std::string GoodHead(const std::string& path) {
    const std::string ext = std::filesystem::path(path).extension().string();
    if (ext == ".gif") return bytes("GIF89a\x10\0\x10\0");
    if (ext == ".jpg") return bytes("\xFF\xD8\xFF\xE0\0\x10JFIF");
    if (ext == ".png") return bytes("\x89PNG\r\n\x1A\n\0\0\0\x0D");
    if (ext == ".wav") return bytes("RIFF\x24\0\0\0WAVEfmt ");
    if (ext == ".ttf") return bytes("\0\1\0\0\0\x10\0\x80");
    if (ext == ".otf") return bytes("OTTO\0\x10\0\x80");
    throw std::invalid_argument("no head for " + path);
}

void WriteGameFileHeads(const std::filesystem::path& folder) {
    for (const GameFile& f : GameFiles()) {
        const auto path = folder / f.path;
        std::filesystem::create_directories(path.parent_path());
        const std::string head = GoodHead(f.path);
        std::ofstream(path, std::ios::binary).write(head.data(), static_cast<long>(head.size()));
    }
}

} // namespace quirzo::testing
