// quirzo_artwork: draws the game's pictures, lists them, checks them and shows them.
//
//   quirzo_artwork generate --svg <svg sources> --out <program folder>
//   quirzo_artwork manifest                        (prints the manifest)
//   quirzo_artwork check --manifest <file> --dir <program folder>
//   quirzo_artwork sheets --manifest <file> --dir <program folder> --out <folder>
#include "Catalogue.h"
#include "Sheets.h"

#include <cairo.h>

#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;
using namespace quirzo::artwork;

namespace {

std::map<std::string, std::string> options(int argc, char** argv) {
    std::map<std::string, std::string> out;
    for (int i = 2; i < argc; ++i) {
        const std::string key = argv[i];
        if (key.rfind("--", 0) != 0 || i + 1 >= argc)
            throw std::runtime_error("expected --option value, got " + key);
        out[key.substr(2)] = argv[++i];
    }
    return out;
}

std::string need(const std::map<std::string, std::string>& opts, const std::string& key) {
    const auto it = opts.find(key);
    if (it == opts.end()) throw std::runtime_error("missing --" + key);
    return it->second;
}

std::vector<ManifestEntry> readManifest(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return parseManifest(in);
}

int report(const std::vector<std::string>& problems, const std::string& what) {
    for (const auto& p : problems)
        std::cerr << "quirzo_artwork: " << p << "\n";
    if (problems.empty()) return 0;
    std::cerr << "quirzo_artwork: " << problems.size() << " problem(s) with " << what << "\n";
    return 1;
}

int run(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    const auto opts = options(argc, argv);
    if (command == "generate") {
        const fs::path svg = need(opts, "svg"), out = need(opts, "out");
        for (const auto& picture : catalogue())
            generate(picture, svg, out);
        std::cout << "quirzo_artwork: " << catalogue().size() << " pictures written under " << out
                  << "\n";
        return 0;
    }
    if (command == "manifest") {
        std::cout << manifestText(catalogueEntries());
        return 0;
    }
    if (command == "check") {
        const fs::path manifest = need(opts, "manifest");
        const auto listed = readManifest(manifest);
        if (report(compareManifests(catalogueEntries(), listed),
                   manifest.string() + " (regenerate it with: quirzo_artwork manifest)"))
            return 1;
        if (report(checkPictures(listed, need(opts, "dir")), "the pictures")) return 1;
        std::cout << "quirzo_artwork: " << listed.size() << " pictures match " << manifest.string()
                  << "\n";
        return 0;
    }
    if (command == "sheets") {
        const fs::path dir = need(opts, "dir"), out = need(opts, "out");
        writeContactSheet(readManifest(need(opts, "manifest")), dir, out / "contact-sheet.png");
        writeBoardCheck(dir, out / "board-check.png");
        std::cout << "quirzo_artwork: " << (out / "contact-sheet.png").string() << " and "
                  << (out / "board-check.png").string() << "\n";
        return 0;
    }
    std::cerr << "usage: quirzo_artwork generate --svg DIR --out DIR | manifest |\n"
                 "       check --manifest FILE --dir DIR | sheets --manifest FILE --dir DIR "
                 "--out DIR\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "quirzo_artwork: " << e.what() << "\n";
        return 1;
    }
}
