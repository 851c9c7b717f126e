#include "platform/Fonts.h"

#include "platform/MissingFile.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quirzo {

Fonts::Fonts(std::filesystem::path folder) : folder_(std::move(folder)) {}

int Fonts::pixels(double points) {
    return static_cast<int>(std::lround(points * 4.0 / 3.0));
}

Fonts::Face Fonts::faceFor(const std::string& face, bool bold) {
    if (face == "Eight Track") return {"YanoneKaffeesatz-Bold.otf", bold};
    if (face == "Arial" || face == "MS Sans Serif")
        return {bold ? "LiberationSans-Bold.ttf" : "LiberationSans-Regular.ttf", false};
    if (face == "Arial Black") return {"Lato-Black.ttf", false};
    if (face == "Tahoma") return {bold ? "tahomabd.ttf" : "tahoma.ttf", false};
    throw std::invalid_argument("the game has no font named \"" + face + "\"");
}

std::vector<std::string> Fonts::files() {
    std::vector<std::string> all;
    for (const char* face : {"Eight Track", "Arial", "Arial Black", "Tahoma"})
        for (bool bold : {false, true}) {
            const std::string file = faceFor(face, bold).file;
            if (std::find(all.begin(), all.end(), file) == all.end()) all.push_back(file);
        }
    return all;
}

std::filesystem::path Fonts::find(const std::string& file) const {
    const std::filesystem::path own = folder_ / file;
    if (!fallBack_ || std::filesystem::is_regular_file(own)) return own;
    std::error_code ec;
    for (const char* system : SystemFolders) {
        for (std::filesystem::recursive_directory_iterator it(system, ec), end; !ec && it != end;
             it.increment(ec))
            if (it->path().filename() == file && it->is_regular_file(ec)) return it->path();
        ec.clear();
    }
    return own;
}

TTF_Font* Fonts::get(const TextFont& font) {
    const Face face = faceFor(font.face, font.bold);
    const int px = std::max(1, pixels(font.size));
    const int style =
        (face.synthesiseBold ? TTF_STYLE_BOLD : 0) | (font.underline ? TTF_STYLE_UNDERLINE : 0);
    auto key = std::make_tuple(face.file, px, style);
    if (auto it = open_.find(key); it != open_.end()) return it->second.get();

    const std::filesystem::path path = find(face.file);
    if (!std::filesystem::is_regular_file(path))
        throw MissingFile(MissingFile::Kind::Font, path, "no such file");
    FontPtr opened(TTF_OpenFont(path.string().c_str(), px));
    if (!opened) throw MissingFile(MissingFile::Kind::Font, path, TTF_GetError());
    TTF_SetFontStyle(opened.get(), style);
    return open_.emplace(std::move(key), std::move(opened)).first->second.get();
}

} // namespace quirzo
