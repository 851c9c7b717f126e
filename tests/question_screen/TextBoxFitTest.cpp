// How a text sits in the question screen's boxes, measured the way their labels lay it out,
// and the shrinking of a one-line text to its width.
#include "question_screen/TextBoxFit.h"
#include "question_screen/ShrinkToFit.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

namespace quirzo {
namespace {

class TextBoxFitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    TextBoxFit measure(const TextBoxSpec& box, const std::string& text) {
        return MeasureFit(fonts.get(FontOf(box)), text, box);
    }

    Fonts fonts{std::filesystem::path(QUIRZO_PROGRAM_DIR) / "fonts"};
};

std::string Lines(int n) {
    std::string text = "Riga 1";
    for (int i = 2; i <= n; ++i)
        text += "\nRiga " + std::to_string(i);
    return text;
}

struct Case {
    const char* name;
    const TextBoxSpec& box;
    std::string text;
    bool fits;
    std::string tooWide;
    std::string missing;
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class TextBoxFitCases : public TextBoxFitTest, public ::testing::WithParamInterface<Case> {};

TEST_P(TextBoxFitCases, SaysWhetherTheTextShowsWhole) {
    const Case& c = GetParam();
    const TextBoxFit fit = measure(c.box, c.text);
    EXPECT_EQ(fit.fits(), c.fits) << fit.lines << " lines, " << fit.linesShown << " shown";
    EXPECT_EQ(fit.tooWide, c.tooWide);
    EXPECT_EQ(fit.missing, c.missing);
}

const std::string Parole40 = [] {
    std::string s;
    for (int i = 0; i < 40; ++i)
        s += "parola ";
    return s;
}();

INSTANTIATE_TEST_SUITE_P(
    Texts, TextBoxFitCases,
    ::testing::Values(
        Case{"AShortQuestion", question_text::Label1, "Qual è il fiume più lungo d'Italia?", true,
             "", ""},
        Case{"NoText", question_text::Label1, "", true, "", ""},
        Case{"ALongQuestion", question_text::Label1, Parole40, false, "", ""},
        // The label breaks lines where the text does, as well as between words.
        Case{"FourLinesInTheQuestion", question_text::Label1, Lines(4), true, "", ""},
        Case{"FiveLinesInTheQuestion", question_text::Label1, Lines(5), false, "", ""},
        Case{"ThreeLinesInAnAnswer", question_text::Risposta, Lines(3), true, "", ""},
        Case{"FourLinesInAnAnswer", question_text::Risposta, Lines(4), false, "", ""},
        // A word wider than the box keeps a line of its own and is cut at the edge.
        Case{"AWordWiderThanTheAnswer", question_text::Risposta, "Precipitevolissimevolmente",
             false, "Precipitevolissimevolmente", ""},
        Case{"AccentsAndApostrophes", question_text::Risposta, "Perché? Città, È, più, d'Aosta",
             true, "", ""},
        Case{"LettersTheFontLacks", question_text::Risposta, "Tokyo 東京 東", false, "", "東京"}),
    [](const auto& info) { return info.param.name; });

TEST(ShrinkToFit, KeepsTheDesignSizeWhenItFitsAndShrinksByPixelsOtherwise) {
    // A text 10 pixels wide per point.
    const auto width = [](double points) { return static_cast<int>(points * 10); };
    struct Row {
        int available;
        double want;
    } rows[] = {{157, 15.75}, {156, 15.0}, {150, 15.0}, {149, 14.25}, {100, 9.75}, {10, 9.0}};
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(ShrinkToFit(15.75, 9.0, r.available, width), r.want) << r.available;
}

} // namespace
} // namespace quirzo
