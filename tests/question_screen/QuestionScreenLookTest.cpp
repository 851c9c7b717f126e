// The question screen with the game's own pictures and fonts, holding the widest texts of the
// shipped questions: every text shows whole, and the screens are drawn for people to look at
// (build/screenshots/Dialog-*.png).
#include "QuestionScreenFixture.h"

#include "Sources.h"
#include "question_screen/TextBoxFit.h"
#include "shell/Dialog1.h"
#include "ui/ExitGame.h"
#include "ui/TextLayout.h"

#include <algorithm>

namespace quirzo::testing {
namespace {

namespace fs = std::filesystem;

// Screenshots are written here for people to look at, not compared against anything.
const fs::path Shots = QUIRZO_SCREENSHOT_DIR;

class QuestionScreenLook : public QuestionScreenTest {
protected:
    // The program's own pictures are copied over the fixture's plain ones, so the screenshots show
    // the real art.
    QuestionScreenLook() {
        fs::copy(fs::path(QUIRZO_PROGRAM_DIR) / "Immagini", p.folder / "Immagini",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::create_directories(Shots);
    }

    /// The shipped questions' widest question text, with the four widest answers, the widest
    /// as the right one, in the fonts of their labels.
    bank::QuestionRow Widest() {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(QUIRZO_QUESTION_SOURCES))
            if (entry.path().extension() == ".csv") files.push_back(entry.path());
        const bank::Sources sources = bank::LoadSources(files);
        EXPECT_TRUE(sources.problems.empty());
        EXPECT_FALSE(sources.questions.empty());

        TTF_Font* questionFont = p.fonts.get(FontOf(question_text::Label1));
        TTF_Font* answerFont = p.fonts.get(FontOf(question_text::Risposta));
        bank::QuestionRow row = Domanda(1, 4, 2);
        row.Domanda.clear();
        std::vector<std::string> answers;
        for (const auto& q : sources.questions) {
            // An empty question measures narrowest, so the first text replaces it. The strict >
            // keeps the earlier of two equally wide texts.
            if (TextWidth(questionFont, q.row.Domanda) > TextWidth(questionFont, row.Domanda))
                row.Domanda = q.row.Domanda;
            answers.push_back(q.row.RispostaGiusta);
            for (const auto& a : q.row.Risposte)
                if (!a.empty()) answers.push_back(a);
        }
        // Sorting and then unique remove repeated answers, so the four picked are distinct texts.
        std::sort(answers.begin(), answers.end());
        answers.erase(std::unique(answers.begin(), answers.end()), answers.end());
        // Widest first. stable_sort keeps equally wide answers in alphabetical order, so the pick
        // is the same from run to run.
        std::stable_sort(answers.begin(), answers.end(), [&](const auto& a, const auto& b) {
            return TextWidth(answerFont, a) > TextWidth(answerFont, b);
        });
        // at throws if the sources hold fewer than four distinct answers.
        row.RispostaGiusta = answers.at(0);
        for (std::size_t j = 0; j < 3; ++j)
            row.Risposte[j] = answers.at(j + 1);
        return row;
    }

    /// Every text on the question screen shows whole in its label, in the label's own font
    /// and size.
    void ExpectEveryTextWhole(Dialog& d) {
        // The question and each shown answer are checked for fit in their wrapping boxes. Label2,
        // the one-line player name, is checked for width only.
        std::vector<Label*> labels = {&d.Label1};
        for (auto& answer : d.Risposta)
            if (answer->Visible) labels.push_back(answer.get());
        for (Label* label : labels) {
            const TextFont font = label->Font;
            const TextBoxSpec box{label->Left,       label->Top, label->Width, label->Height,
                                  font.face.c_str(), font.size,  font.bold};
            const TextBoxFit fit = MeasureFit(p.fonts.get(font), label->Caption.get(), box);
            EXPECT_TRUE(fit.fits())
                << label->fullName() << " \"" << label->Caption.get() << "\": " << fit.lines
                << " lines, " << fit.linesShown << " shown, too wide \"" << fit.tooWide
                << "\", missing \"" << fit.missing << "\"";
        }
        EXPECT_LE(TextWidth(p.fonts.get(d.Label2.Font), d.Label2.Caption.get()),
                  TwipsToPixels(d.Label2.Width));
    }
};

struct Look {
    const char* shot;
    std::int16_t colonna;
    int hovered;
    bool right; ///< click the hovered knot, the right answer, or a wrong one
};
void PrintTo(const Look& l, std::ostream* os) {
    *os << l.shot;
}

class QuestionScreenLooks : public QuestionScreenLook,
                            public ::testing::WithParamInterface<Look> {};

TEST_P(QuestionScreenLooks, TheWidestTextsShowWhole) {
    const Look& look = GetParam();
    const bank::QuestionRow widest = Widest();
    Bank({widest});
    Player& player = Match(look.colonna);
    player.Nome = "Margherita";
    // n is the number of answers this rope shows.
    const int n = modulo.Gioco->nAnswers(look.colonna);
    // For a wrong click, the right answer goes in the next slot round the rope. For example,
    // 3-risposte hovers slot 2 of 3, so the right answer sits in slot 0.
    RightAnswerAt(look.right ? look.hovered : (look.hovered + 1) % n, n);

    // Taken while the chosen knot is lit, before the click.
    p.user.after(4200).moveTo("ImgNodo(" + std::to_string(look.hovered) + ")").then([&] {
        Dialog* d = dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Label1.Caption.get(), widest.Domanda);
        ExpectEveryTextWhole(*d);
        p.app.screenshot(Shots / (std::string("Dialog-") + look.shot + ".png"));
    });
    // This shot shows the verdict picture and is taken before the verdict sound.
    p.user.click("ImgNodoON").then([&] {
        p.app.screenshot(Shots / (std::string("Dialog-") + look.shot + "-" +
                                  (look.right ? "giusta" : "sbagliata") + ".png"));
    });
    Dialog d(modulo);
    p.app.showModal(d);
    EXPECT_EQ(player.Risposta, look.right ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(RopeKinds, QuestionScreenLooks,
                         ::testing::Values(Look{"4-risposte", 1, 1, true},
                                           Look{"3-risposte", 2, 2, false},
                                           Look{"2-risposte", 3, 0, false}),
                         [](const auto& info) {
                             return "Rope" + std::to_string(info.param.colonna);
                         });

// With an empty bank, the notice comes up at once over the question screen.
TEST_F(QuestionScreenLook, TheNoticeStandsOverTheQuestionScreen) {
    Bank({});
    Match(3);
    p.user.then([&] { p.app.screenshot(Shots / "Dialog1.png"); });
    p.user.click("OKButton");
    Dialog d(modulo);
    EXPECT_THROW(p.app.showModal(d), ExitGame);
    // The screenshot file must exist and must hold data.
    EXPECT_GT(fs::file_size(Shots / "Dialog1.png"), 0u);
}

} // namespace
} // namespace quirzo::testing
