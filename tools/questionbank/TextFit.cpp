#include "TextFit.h"

#include "question_screen/QuestionTextBoxes.h"
#include "question_screen/TextBoxFit.h"

#include "platform/Fonts.h"

#include <SDL_ttf.h>

#include <exception>
#include <string>

namespace quirzo::bank {

namespace {

/// One text box of the question screen, with its font opened as the screen opens it.
class Measurer {
public:
    Measurer(Fonts& fonts, const TextBoxSpec& box, const char* what)
        : box_(box), what_(what), font_(fonts.get(FontOf(box))) {}

    void Check(const std::string& text, const std::string& name, const SourceLine& where,
               std::vector<Problem>& problems) const {
        const TextBoxFit fit = MeasureFit(font_, text, box_);
        if (!fit.missing.empty())
            problems.push_back(
                {where, name + ": the font has no letter for \"" + fit.missing + "\""});
        if (!fit.tooWide.empty()) {
            problems.push_back({where, name + ": the word \"" + fit.tooWide + "\" is wider than " +
                                           what_ + " label (" + std::to_string(fit.widthPixels) +
                                           " pixels)"});
        } else if (fit.lines > fit.linesShown) {
            problems.push_back({where, name + " takes " + std::to_string(fit.lines) + " lines; " +
                                           what_ + " label holds " +
                                           std::to_string(fit.linesShown)});
        }
    }

private:
    TextBoxSpec box_;
    std::string what_;
    TTF_Font* font_;
};

void CheckAll(const std::vector<LocatedQuestion>& questions, Fonts& fonts,
              std::vector<Problem>& problems) {
    const Measurer question(fonts, question_text::Label1, "the question");
    const Measurer answer(fonts, question_text::Risposta, "the answer");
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

} // namespace

std::vector<Problem> CheckTextFit(const std::vector<LocatedQuestion>& questions,
                                  const std::filesystem::path& fontFolder) {
    std::vector<Problem> problems;
    if (TTF_Init() != 0) {
        problems.push_back(
            {{fontFolder.string(), 0}, std::string("cannot start SDL_ttf: ") + TTF_GetError()});
        return problems;
    }
    {
        // The fonts close before TTF_Quit.
        Fonts fonts(fontFolder);
        try {
            CheckAll(questions, fonts, problems);
        } catch (const std::exception& e) {
            problems.push_back(
                {{fontFolder.string(), 0}, std::string("cannot load the font: ") + e.what()});
        }
    }
    TTF_Quit();
    return problems;
}

} // namespace quirzo::bank
