#include "platform/MissingFile.h"

namespace quirzo {

namespace {
std::string englishMessage(MissingFile::Kind kind, const std::filesystem::path& path,
                           const std::string& why) {
    std::string text =
        kind == MissingFile::Kind::Picture ? "cannot load picture file " : "cannot load font file ";
    text += path.string();
    if (!why.empty()) text += " (" + why + ")";
    return text;
}
} // namespace

MissingFile::MissingFile(Kind kind, std::filesystem::path path, const std::string& why)
    : std::runtime_error(englishMessage(kind, path, why)), kind_(kind), path_(std::move(path)) {}

std::string MissingFile::italianMessage() const {
    const std::string what = kind_ == Kind::Picture ? "l'immagine" : "il carattere";
    return "Impossibile caricare " + what + ":\n" + path_.string() +
           "\n\nIl file manca o è danneggiato: il gioco non può continuare.";
}

} // namespace quirzo
