#include "Manifest.h"

#include <iomanip>
#include <istream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace quirzo::artwork {

namespace {

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream ss(line);
    std::string f;
    while (std::getline(ss, f, '|'))
        out.push_back(trim(f));
    return out;
}

std::string sizeText(int w, int h) {
    return std::to_string(w) + "x" + std::to_string(h);
}

} // namespace

std::string manifestText(const std::vector<ManifestEntry>& entries) {
    std::ostringstream out;
    out << "# The picture files of the game, written into the program folder at build time by\n"
           "# tools/artwork (quirzo_artwork generate). After a build, quirzo_artwork check reads\n"
           "# every file back and fails when one is missing or not of the format and size listed.\n"
           "# Regenerate this list with: quirzo_artwork manifest > tools/artwork/manifest.txt\n"
           "#\n"
           "# file | width x height | format | what it shows | where the game shows it\n";
    for (const auto& e : entries)
        out << std::left << std::setw(38) << e.file << " | " << std::setw(8)
            << sizeText(e.width, e.height) << " | " << std::setw(4) << formatName(e.format) << " | "
            << e.what << " | " << e.usedBy << "\n";
    return out.str();
}

std::vector<ManifestEntry> parseManifest(std::istream& in) {
    std::vector<ManifestEntry> entries;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        const auto f = fields(t);
        auto bad = [&](const std::string& why) {
            return std::runtime_error("manifest line " + std::to_string(number) + ": " + why);
        };
        if (f.size() != 5) throw bad("expected 5 fields separated by '|'");
        ManifestEntry e;
        e.file = f[0];
        char x = 0;
        std::istringstream size(f[1]);
        if (!(size >> e.width >> x >> e.height) || x != 'x' || e.width <= 0 || e.height <= 0)
            throw bad("size \"" + f[1] + "\" is not WIDTHxHEIGHT");
        const auto format = formatFromName(f[2]);
        if (!format) throw bad("format \"" + f[2] + "\" is not PNG, GIF or JPEG");
        e.format = *format;
        e.what = f[3];
        e.usedBy = f[4];
        entries.push_back(e);
    }
    return entries;
}

std::vector<std::string> compareManifests(const std::vector<ManifestEntry>& expected,
                                          const std::vector<ManifestEntry>& actual) {
    std::map<std::string, const ManifestEntry*> listed;
    for (const auto& e : actual)
        listed[e.file] = &e;
    std::vector<std::string> problems;
    for (const auto& e : expected) {
        const auto it = listed.find(e.file);
        if (it == listed.end()) {
            problems.push_back(e.file + " is drawn but not in the manifest");
            continue;
        }
        const ManifestEntry& a = *it->second;
        if (a.width != e.width || a.height != e.height || a.format != e.format)
            problems.push_back(e.file + " is drawn as " + sizeText(e.width, e.height) + " " +
                               formatName(e.format) + " but listed as " +
                               sizeText(a.width, a.height) + " " + formatName(a.format));
        listed.erase(it);
    }
    for (const auto& [file, entry] : listed)
        problems.push_back(file + " is in the manifest but not drawn");
    return problems;
}

std::vector<std::string> checkPictures(const std::vector<ManifestEntry>& entries,
                                       const std::filesystem::path& dir) {
    std::vector<std::string> problems;
    for (const auto& e : entries) {
        try {
            const LoadedImage image = readImage(dir / e.file);
            const int w = cairo_image_surface_get_width(image.surface.get());
            const int h = cairo_image_surface_get_height(image.surface.get());
            if (image.format != e.format)
                problems.push_back(e.file + " is a " + formatName(image.format) + " file, not " +
                                   formatName(e.format));
            if (w != e.width || h != e.height)
                problems.push_back(e.file + " is " + sizeText(w, h) + ", not " +
                                   sizeText(e.width, e.height));
        } catch (const std::exception& ex) {
            problems.push_back(ex.what());
        }
    }
    return problems;
}

} // namespace quirzo::artwork
