#include "OpenTrivia.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <map>

namespace quirzo::bank {

namespace {

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xc0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xe0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    }
}

const std::map<std::string_view, char32_t>& NamedEntities() {
    // The named references the trivia texts use: markup characters, quotes and dashes, and the
    // accented letters of Latin-1.
    static const std::map<std::string_view, char32_t> names = {
        {"quot", 0x22},    {"amp", 0x26},      {"apos", 0x27},    {"lt", 0x3c},
        {"gt", 0x3e},      {"nbsp", 0xa0},     {"iexcl", 0xa1},   {"deg", 0xb0},
        {"iquest", 0xbf},  {"laquo", 0xab},    {"raquo", 0xbb},   {"lsquo", 0x2018},
        {"rsquo", 0x2019}, {"ldquo", 0x201c},  {"rdquo", 0x201d}, {"ndash", 0x2013},
        {"mdash", 0x2014}, {"hellip", 0x2026}, {"shy", 0xad},     {"Agrave", 0xc0},
        {"Aacute", 0xc1},  {"Acirc", 0xc2},    {"Atilde", 0xc3},  {"Auml", 0xc4},
        {"Aring", 0xc5},   {"AElig", 0xc6},    {"Ccedil", 0xc7},  {"Egrave", 0xc8},
        {"Eacute", 0xc9},  {"Ecirc", 0xca},    {"Euml", 0xcb},    {"Igrave", 0xcc},
        {"Iacute", 0xcd},  {"Icirc", 0xce},    {"Iuml", 0xcf},    {"Ntilde", 0xd1},
        {"Ograve", 0xd2},  {"Oacute", 0xd3},   {"Ocirc", 0xd4},   {"Otilde", 0xd5},
        {"Ouml", 0xd6},    {"Oslash", 0xd8},   {"Ugrave", 0xd9},  {"Uacute", 0xda},
        {"Ucirc", 0xdb},   {"Uuml", 0xdc},     {"szlig", 0xdf},   {"agrave", 0xe0},
        {"aacute", 0xe1},  {"acirc", 0xe2},    {"atilde", 0xe3},  {"auml", 0xe4},
        {"aring", 0xe5},   {"aelig", 0xe6},    {"ccedil", 0xe7},  {"egrave", 0xe8},
        {"eacute", 0xe9},  {"ecirc", 0xea},    {"euml", 0xeb},    {"igrave", 0xec},
        {"iacute", 0xed},  {"icirc", 0xee},    {"iuml", 0xef},    {"ntilde", 0xf1},
        {"ograve", 0xf2},  {"oacute", 0xf3},   {"ocirc", 0xf4},   {"otilde", 0xf5},
        {"ouml", 0xf6},    {"oslash", 0xf8},   {"ugrave", 0xf9},  {"uacute", 0xfa},
        {"ucirc", 0xfb},   {"uuml", 0xfc},     {"yuml", 0xff},    {"pi", 0x3c0}};
    return names;
}

std::int64_t Difficulty(const std::string& name) {
    if (name == "easy") return 1;
    if (name == "medium") return 2;
    if (name == "hard") return 3;
    return 0;
}

} // namespace

std::string DecodeHtmlEntities(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto semicolon = text.find(';', i);
        if (text[i] != '&' || semicolon == std::string_view::npos || semicolon - i > 10) {
            out += text[i++];
            continue;
        }
        const auto name = text.substr(i + 1, semicolon - i - 1);
        char32_t code = 0;
        bool known = false;
        if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const auto digits = name.substr(hex ? 2 : 1);
            std::uint32_t value = 0;
            const auto [end, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
            known = error == std::errc() && end == digits.data() + digits.size() && value > 0 &&
                    value <= 0x10ffff && !(value >= 0xd800 && value <= 0xdfff);
            code = value;
        } else if (const auto it = NamedEntities().find(name); it != NamedEntities().end()) {
            known = true;
            code = it->second;
        }
        if (!known) {
            out += text[i++];
            continue;
        }
        AppendUtf8(out, code);
        i = semicolon + 1;
    }
    return out;
}

OpenTriviaImport ParseOpenTrivia(std::string_view json, const std::string& name,
                                 const std::string& category) {
    OpenTriviaImport result;
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& error) {
        result.problems.push_back({{name, 0}, std::string("not valid JSON: ") + error.what()});
        return result;
    }
    const nlohmann::json* entries = &document;
    if (document.is_object() && document.contains("results")) entries = &document["results"];
    if (!entries->is_array()) {
        result.problems.push_back({{name, 0}, "no \"results\" array of questions"});
        return result;
    }
    int number = 0;
    for (const auto& entry : *entries) {
        const SourceLine where{name, ++number};
        try {
            QuestionRow row;
            row.idDomanda = 0;
            row.Categoria = category.empty()
                                ? DecodeHtmlEntities(entry.at("category").get<std::string>())
                                : category;
            const auto difficulty = entry.at("difficulty").get<std::string>();
            row.Difficolta = Difficulty(difficulty);
            if (row.Difficolta == 0) {
                result.problems.push_back({where, "unknown difficulty \"" + difficulty + "\""});
                continue;
            }
            const auto type = entry.value("type", std::string("multiple"));
            if (type != "multiple" && type != "boolean") {
                result.problems.push_back({where, "unknown question type \"" + type + "\""});
                continue;
            }
            row.TipologiaDomanda = 1;
            row.Domanda = DecodeHtmlEntities(entry.at("question").get<std::string>());
            row.RispostaGiusta = DecodeHtmlEntities(entry.at("correct_answer").get<std::string>());
            for (const auto& wrong : entry.at("incorrect_answers"))
                row.Risposte.push_back(DecodeHtmlEntities(wrong.get<std::string>()));
            row.Num_Risposte = static_cast<std::int64_t>(row.Risposte.size()) + 1;
            result.questions.push_back({std::move(row), where});
        } catch (const nlohmann::json::exception& error) {
            result.problems.push_back({where, std::string("incomplete question: ") + error.what()});
        }
    }
    return result;
}

} // namespace quirzo::bank
