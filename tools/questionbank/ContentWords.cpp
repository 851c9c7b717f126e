#include "ContentWords.h"

#include <set>

namespace quirzo::bank {

namespace {

/// The plain lower-case letter of each code point from U+00C0 to U+017F; a space for the
/// multiplication and division signs.
constexpr std::string_view kLatinFolded = "aaaaaaaceeeeiiiidnooooo ouuuuyts"
                                          "aaaaaaaceeeeiiiidnooooo ouuuuyty"
                                          "aaaaaaccccccccddddeeeeeeeeeegggg"
                                          "gggghhhhiiiiiiiiiiiijjkkklllllll"
                                          "lllnnnnnnnnnoooooooorrrrrrssssss"
                                          "ssttttttuuuuuuuuuuuuwwyyyzzzzzzs";
constexpr char32_t kFirstFolded = 0xC0;

const std::set<std::string, std::less<>>& StopWords() {
    // Written without accents, as the words are compared after folding.
    static const std::set<std::string, std::less<>> words = {
        "il",    "lo",    "la",     "i",      "gli",    "le",     "l",      "un",     "uno",
        "una",   "di",    "d",      "a",      "ad",     "da",     "in",     "con",    "su",
        "per",   "tra",   "fra",    "e",      "ed",     "o",      "od",     "ma",     "che",
        "chi",   "cui",   "c",      "ci",     "si",     "s",      "ne",     "non",    "de",
        "del",   "dello", "della",  "dei",    "degli",  "delle",  "dell",   "al",     "allo",
        "alla",  "ai",    "agli",   "alle",   "all",    "dal",    "dallo",  "dalla",  "dai",
        "dagli", "dalle", "dall",   "nel",    "nello",  "nella",  "nei",    "negli",  "nelle",
        "nell",  "sul",   "sullo",  "sulla",  "sui",    "sugli",  "sulle",  "sull",   "col",
        "coi",   "qual",  "quale",  "quali",  "quanto", "quanta", "quanti", "quante", "come",
        "cosa",  "dove",  "quando", "perche", "ha",     "hanno",  "ho",     "era",    "fu",
        "sono",  "stato", "stata"};
    return words;
}

/// Decodes one UTF-8 sequence at `i` and moves past it; a broken byte reads as itself.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 0; k < extra && i < text.size(); ++k)
        code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    return code;
}

/// Lower-case ASCII letters and digits as they are, accented Latin letters folded, other
/// letters (Greek, Cyrillic, ...) kept; 0 for everything that separates words.
std::string Folded(char32_t code, std::string_view original) {
    if (code < 0x80) {
        const auto c = static_cast<char>(code);
        if (c >= 'A' && c <= 'Z') return std::string(1, static_cast<char>(c - 'A' + 'a'));
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return std::string(1, c);
        return {};
    }
    if (code >= kFirstFolded && code < kFirstFolded + kLatinFolded.size()) {
        const char plain = kLatinFolded[code - kFirstFolded];
        return plain == ' ' ? std::string() : std::string(1, plain);
    }
    // Latin-1 signs (« » ° ...) and general punctuation (’ “ ” – — …) separate words.
    if (code < kFirstFolded || (code >= 0x2000 && code <= 0x206F)) return {};
    return std::string(original);
}

std::string Stem(std::string word) {
    if (word.size() >= 4) {
        const char last = word.back();
        if (last == 'a' || last == 'e' || last == 'i' || last == 'o') word.pop_back();
    }
    return word;
}

} // namespace

std::vector<std::string> ContentWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    auto finish = [&] {
        if (!word.empty() && !StopWords().contains(word)) words.push_back(Stem(std::move(word)));
        word.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t code = NextCodePoint(text, i);
        const std::string folded = Folded(code, text.substr(start, i - start));
        if (folded.empty()) {
            finish();
        } else {
            word += folded;
        }
    }
    finish();
    return words;
}

} // namespace quirzo::bank
