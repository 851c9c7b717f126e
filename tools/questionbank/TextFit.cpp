#include "TextFit.h"

#include <SDL_ttf.h>

#include <memory>
#include <sstream>
#include <string>

namespace quirzo::bank {

namespace {

constexpr int kTwipsPerPixel = 15;

struct Label {
    const char* what;
    int widthTwips;
    int heightTwips;
    double points;
};
constexpr Label kQuestionLabel{"the question", 11535, 2535, 26.25};
constexpr Label kAnswerLabel{"the answer", 4935, 1455, 21.75};

struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using Font = std::unique_ptr<TTF_Font, FontDeleter>;

int TextWidth(TTF_Font* font, const std::string& text) {
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, &height);
    return width;
}

/// Lines the text takes when wrapped at spaces to `width` pixels, or -1 when one word alone
/// is wider than that (the label would cut the word).
int WrappedLines(TTF_Font* font, const std::string& text, int width, std::string& tooWide) {
    std::istringstream words(text);
    std::string word;
    std::string line;
    int lines = 0;
    while (words >> word) {
        if (TextWidth(font, word) > width) {
            tooWide = word;
            return -1;
        }
        const std::string longer = line.empty() ? word : line + " " + word;
        if (TextWidth(font, longer) <= width) {
            line = longer;
        } else {
            ++lines;
            line = word;
        }
    }
    return lines + (line.empty() ? 0 : 1);
}

class Measurer {
public:
    Measurer(const std::filesystem::path& fontFile, const Label& label)
        : label_(label),
          font_(TTF_OpenFont(fontFile.c_str(), static_cast<int>(label.points * 4 / 3 + 0.5))) {}

    bool Loaded() const { return font_ != nullptr; }

    void Check(const std::string& text, const std::string& name, const SourceLine& where,
               std::vector<Problem>& problems) const {
        const int width = label_.widthTwips / kTwipsPerPixel;
        const int height = label_.heightTwips / kTwipsPerPixel;
        const int lineHeight = TTF_FontLineSkip(font_.get());
        const int maxLines = std::max(1, height / lineHeight);
        std::string tooWide;
        const int lines = WrappedLines(font_.get(), text, width, tooWide);
        if (lines < 0) {
            problems.push_back({where, name + ": the word \"" + tooWide + "\" is wider than " +
                                           label_.what + " label (" + std::to_string(width) +
                                           " pixels)"});
        } else if (lines > maxLines) {
            problems.push_back({where, name + " takes " + std::to_string(lines) + " lines; " +
                                           label_.what + " label holds " +
                                           std::to_string(maxLines)});
        }
    }

private:
    Label label_;
    Font font_;
};

} // namespace

std::vector<Problem> CheckTextFit(const std::vector<LocatedQuestion>& questions,
                                  const std::filesystem::path& fontFolder) {
    std::vector<Problem> problems;
    const auto fontFile = fontFolder / "tahomabd.ttf";
    if (TTF_Init() != 0) {
        problems.push_back(
            {{fontFile.string(), 0}, std::string("cannot start SDL_ttf: ") + TTF_GetError()});
        return problems;
    }
    {
        const Measurer question(fontFile, kQuestionLabel);
        const Measurer answer(fontFile, kAnswerLabel);
        if (!question.Loaded() || !answer.Loaded()) {
            problems.push_back({{fontFile.string(), 0}, "cannot load the font"});
        } else {
            for (const auto& q : questions) {
                question.Check(q.row.Domanda, "Domanda", q.where, problems);
                answer.Check(q.row.RispostaGiusta, "RispostaGiusta", q.where, problems);
                for (std::size_t j = 0; j < q.row.Risposte.size(); ++j) {
                    if (!q.row.Risposte[j].empty())
                        answer.Check(q.row.Risposte[j], "Risposta" + std::to_string(j + 1), q.where,
                                     problems);
                }
            }
        }
    }
    TTF_Quit();
    return problems;
}

} // namespace quirzo::bank
