// The question screen: the layout of each rope kind, the draw it asks for, the hover
// highlight, and the judged choice with its picture, sound and pause.
#include "QuestionScreenFixture.h"

#include "question_screen/DisponiRisposte.h"

#include "platform/MissingFile.h"
#include "shell/Dialog1.h"
#include "ui/ExitGame.h"
#include "ui/TextLayout.h"

namespace quirzo::testing {
namespace {

// Drives the question screen through scripted mouse input on a one-question bank and checks four
// things: its layout for each rope, which questions each rope will draw, the hover highlight, and
// how a chosen answer is judged, heard and paused on. Each test fills the bank with Bank, puts
// Anna on a rope with Match, and can fix the right answer's slot with RightAnswerAt before
// showModal runs. The steps queued on p.user run while the screen is modal, so their checks see it
// live. Grigio is the colour of an answer not chosen, and Bianco is the colour of the hovered one.
constexpr Colour Grigio = Rgb(224, 224, 224);
constexpr Colour Bianco = Rgb(255, 255, 255);

// One rope and the number of answers it shows. Ropes 1 and 5 show four, ropes 2 and 4 show three,
// and the centre rope 3 shows two.
struct Rope {
    std::int16_t colonna;
    int n;
};
void PrintTo(const Rope& r, std::ostream* os) {
    *os << "rope " << r.colonna;
}

class DialogLayout : public QuestionScreenTest, public ::testing::WithParamInterface<Rope> {};

TEST_P(DialogLayout, ShowsTheQuestionWithTheRopesAnswersBesideTheirKnots) {
    const Rope rope = GetParam();
    // Four answers on every rope: the narrower ropes show the first n after the shuffle.
    Bank({Domanda(1, 4, 2)});
    Match(rope.colonna);
    // Puts the right answer in the last slot the rope shows, so the n-1 wrong answers fill the
    // slots before it.
    RightAnswerAt(rope.n - 1, rope.n);
    // The expected knot places come from PostiNodi itself, so this checks that the screen follows
    // them rather than fixed numbers.
    const auto knots = PostiNodi(rope.n);
    p.user.then([&] {
        Dialog* d = dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Label1.Caption.get(), "domanda 1");
        EXPECT_EQ(d->Label2.Caption.get(), "Anna");
        EXPECT_TRUE(d->ImgGiocando.Picture.get());
        EXPECT_EQ(d->TimeBar.Max, 30);
        EXPECT_EQ(d->TimeBar.Value, 30);
        EXPECT_FALSE(d->ImgNodoON.Visible);
        EXPECT_FALSE(d->Image1.Visible);
        EXPECT_FALSE(d->Image2.Visible);
        std::vector<std::string> shown;
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE("answer " + std::to_string(i));
            const bool used = i < rope.n;
            EXPECT_EQ(d->ImgNodo[i].Visible, used);
            EXPECT_EQ(d->Risposta[i].Visible, used);
            if (!used) {
                EXPECT_EQ(d->Risposta[i].Caption.get(), "") << "labels past n stay unfilled";
                continue;
            }
            EXPECT_EQ(d->ImgNodo[i].Left, knots[i].Left);
            EXPECT_EQ(d->ImgNodo[i].Top, knots[i].Top);
            // Each answer text stands 1500 twips right of its knot and 120 below it, the same
            // offset PostoRisposta gives.
            EXPECT_EQ(d->Risposta[i].Left, knots[i].Left + 1500);
            EXPECT_EQ(d->Risposta[i].Top, knots[i].Top + 120);
            EXPECT_EQ(d->Risposta[i].ForeColor, Grigio);
            shown.push_back(d->Risposta[i].Caption);
        }
        EXPECT_EQ(shown[static_cast<std::size_t>(rope.n - 1)], "giusta 1");
        // The question has four answers, so on a rope with fewer slots only n-1 of its three wrong
        // answers reach the screen.
        EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                                [](const std::string& s) { return s.starts_with("sbagliata"); }),
                  rope.n - 1);
    });
    // Hovering knot 0 shows the yellow knot there, and clicking it chooses an answer and closes
    // the screen, so showModal returns.
    p.user.moveTo("ImgNodo(0)").click("ImgNodoON");
    Dialog d(modulo);
    p.app.showModal(d);
}

INSTANTIATE_TEST_SUITE_P(Ropes, DialogLayout,
                         ::testing::Values(Rope{1, 4}, Rope{2, 3}, Rope{3, 2}, Rope{4, 3},
                                           Rope{5, 4}),
                         [](const auto& info) {
                             return "Rope" + std::to_string(info.param.colonna);
                         });

// A rope, one question, and whether that rope may ask it. When it may not, the bank has nothing to
// offer and the exhausted notice comes up instead.
struct Draw {
    const char* name;
    std::int16_t colonna;
    bank::QuestionRow question;
    bool asked;
};
void PrintTo(const Draw& d, std::ostream* os) {
    *os << d.name;
}

class DialogDraw : public QuestionScreenTest, public ::testing::WithParamInterface<Draw> {};

TEST_P(DialogDraw, AsksOnlyQuestionsWithTheRopesAnswersDifficultyAndType) {
    const Draw& c = GetParam();
    Bank({c.question});
    Match(c.colonna);
    if (c.asked) {
        p.user.then([&] {
            ASSERT_NE(dialog(), nullptr);
            EXPECT_EQ(dialog()->Label1.Caption.get(), c.question.Domanda);
        });
        Dialog d(modulo);
        // With no input, the answer time runs out and the screen closes by itself.
        p.app.showModal(d); // the answer time runs out
    } else {
        // No question fits, so the notice is on top, and its OK ends the program with ExitGame
        // thrown out of showModal.
        p.user.then([&] { EXPECT_NE(dynamic_cast<Dialog1*>(p.app.topScreen()), nullptr); });
        p.user.click("OKButton");
        Dialog d(modulo);
        EXPECT_THROW(p.app.showModal(d), ExitGame);
    }
}

INSTANTIATE_TEST_SUITE_P(Filters, DialogDraw,
                         ::testing::Values(Draw{"OuterRopeHardQuestion", 1, Domanda(1, 4, 2), true},
                                           Draw{"OuterRopeNeverEasy", 5, Domanda(1, 4, 1), false},
                                           Draw{"InnerRopeEasy", 2, Domanda(1, 3, 1), true},
                                           Draw{"InnerRopeNeedsThreeAnswers", 4, Domanda(1, 2, 3),
                                                false},
                                           Draw{"CentreRopeEasy", 3, Domanda(1, 2, 1), true},
                                           Draw{"CentreRopeHardest", 3, Domanda(1, 11, 3), true},
                                           Draw{"OnlyTypeOne", 3, Domanda(1, 2, 1, 2), false}),
                         [](const auto& info) { return info.param.name; });

// The knots the mouse passes over, in order, and the knot expected to stay lit.
struct Hover {
    const char* name;
    std::vector<int> path;
    int lit;
};
void PrintTo(const Hover& h, std::ostream* os) {
    *os << h.name;
}

class DialogHover : public QuestionScreenTest, public ::testing::WithParamInterface<Hover> {};

TEST_P(DialogHover, TheLastKnotUnderTheMouseIsYellowWithWhiteTextAndStaysSo) {
    const Hover& h = GetParam();
    Bank({Domanda(1, 4, 3)});
    Match(1);
    // The lit knot holds the right answer, so clicking the yellow knot must score 1.
    RightAnswerAt(h.lit, 4);
    for (int k : h.path)
        p.user.moveTo("ImgNodo(" + std::to_string(k) + ")");
    // Moving the mouse away from the knots must not clear the highlight.
    p.user.moveAt(20, 740).then([&] {
        Dialog* d = dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->RispostaScelta, h.lit);
        EXPECT_TRUE(d->ImgNodoON.Visible);
        EXPECT_EQ(d->ImgNodoON.Left, d->ImgNodo[h.lit].Left);
        EXPECT_EQ(d->ImgNodoON.Top, d->ImgNodo[h.lit].Top);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE("answer " + std::to_string(i));
            // The plain knot under the yellow one is hidden, and the others stay shown.
            EXPECT_EQ(d->ImgNodo[i].Visible, i != h.lit);
            EXPECT_EQ(d->Risposta[i].ForeColor, i == h.lit ? Bianco : Grigio);
        }
    });
    // The yellow knot is where the click lands, even with the mouse away meanwhile.
    p.user.click("ImgNodoON");
    Dialog d(modulo);
    p.app.showModal(d);
    EXPECT_EQ(modulo.Gioco->ActivePlayer()->Risposta, 1);
}

INSTANTIATE_TEST_SUITE_P(Paths, DialogHover,
                         ::testing::Values(Hover{"One", {1}, 1}, Hover{"TwoThenZero", {2, 0}, 0},
                                           Hover{"BackAndForth", {3, 1, 2, 3}, 3}),
                         [](const auto& info) { return info.param.name; });

using DialogClick = QuestionScreenTest;

// Only the knots choose. Clicking an answer's text, even on the hovered row, leaves Risposta at -1
// and plays no verdict, so the screen ends by time-out with one wc.wav.
TEST_F(DialogClick, AnAnswerTextChoosesNothing) {
    Bank({Domanda(1, 3, 2)});
    Player& anna = Match(2);
    p.user.moveTo("ImgNodo(1)").click("Risposta(1)").click("Risposta(0)").then([&] {
        EXPECT_EQ(dialog(), p.app.topScreen());
        EXPECT_EQ(anna.Risposta, -1);
        EXPECT_EQ(count("play applausi.wav wait") + count("play error.wav wait"), 0);
    });
    Dialog d(modulo);
    p.app.showModal(d); // the answer time runs out
    EXPECT_EQ(count("play wc.wav wait"), 1);
}

// chosen is the knot clicked and right is the slot of the right answer. risposta is the score
// expected (1 right, 0 wrong), followed by the verdict sound and the pause after it in ms.
struct Choice {
    const char* name;
    int chosen;
    int right;
    std::int16_t risposta;
    const char* sound;
    Millis pause;
};
void PrintTo(const Choice& c, std::ostream* os) {
    *os << c.name;
}

class DialogChoice : public QuestionScreenTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(DialogChoice, IsJudgedShownHeardAndClosesAfterItsPause) {
    const Choice& c = GetParam();
    Bank({Domanda(1, 3, 2)});
    // Rope 4 shows three answers, which matches RightAnswerAt(c.right, 3).
    Player& anna = Match(4);
    RightAnswerAt(c.right, 3);
    Millis clickedAt = 0;
    std::size_t sleepsBefore = 0;
    // The 3.5 s wait lets the timer tick before the choice. The click time and the sleep count are
    // noted so the feedback's own sleeps can be picked out later.
    p.user.after(3500).moveTo("ImgNodo(" + std::to_string(c.chosen) + ")").then([&] {
        clickedAt = p.clock.now();
        sleepsBefore = p.clock.sleeps().size();
    });
    // Checked as soon as the picture has been painted, before the sound.
    p.user.click("ImgNodoON").then([&] {
        Dialog* d = dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(anna.Risposta, c.risposta);
        EXPECT_EQ(d->Image2.Visible, c.risposta == 1);
        EXPECT_EQ(d->Image1.Visible, c.risposta == 0);
        EXPECT_FALSE(d->TimerTimeBar.Enabled);
        // The verdict sound has not been requested yet when this runs.
        EXPECT_EQ(count(std::string("play ") + c.sound + " wait"), 0);
    });
    Dialog d(modulo);
    p.app.showModal(d);

    EXPECT_EQ(anna.Risposta, c.risposta);
    EXPECT_EQ(count(std::string("play ") + c.sound + " wait"), 1);
    EXPECT_EQ(count("play wc.wav wait"), 0);
    // Three ticks were heard in the 3.5 s before the click, and none may follow it.
    EXPECT_EQ(count("play tick.wav async"), 3) << "no tick once the choice is made";
    // The sound is waited for, then the pause; nothing else blocks.
    const auto& sleeps = p.clock.sleeps();
    ASSERT_EQ(sleeps.size(), sleepsBefore + 2);
    // The first sleep waits out the verdict sound, so it lasts at least the sound's written
    // length.
    EXPECT_GE(sleeps[sleepsBefore], c.risposta == 1 ? ApplausiMs : ErroreMs);
    EXPECT_EQ(sleeps[sleepsBefore + 1], c.pause);
    // Nothing else moves the clock. A right choice whose sound takes exactly 1500 ms closes 1500 +
    // 1000 = 2500 ms after the click.
    EXPECT_EQ(p.clock.now(), clickedAt + sleeps[sleepsBefore] + c.pause);
}

// WrongNextToRight clicks slot 1 while the right answer is in slot 0.
INSTANTIATE_TEST_SUITE_P(Outcomes, DialogChoice,
                         ::testing::Values(Choice{"Right", 2, 2, 1, "applausi.wav", 1000},
                                           Choice{"Wrong", 0, 2, 0, "error.wav", 2000},
                                           Choice{"WrongNextToRight", 1, 0, 0, "error.wav", 2000}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DialogClick, InputDuringTheFeedbackCannotChangeTheOutcome) {
    Bank({Domanda(1, 4, 2)});
    Player& anna = Match(1);
    RightAnswerAt(3, 4);
    // A wrong choice at the bottom left, then, while the prohibition sign is up, the right
    // knot beside it (neither is under the sign) and two clicks.
    p.user.moveTo("ImgNodo(2)").click("ImgNodoON");
    // 500 ms after the first click the feedback is still running, since the error sound alone
    // lasts 700 ms, so this hover and both clicks land during it.
    p.user.after(500).moveTo("ImgNodo(3)").click("ImgNodoON").click("ImgNodoON");
    Dialog d(modulo);
    p.app.showModal(d);
    EXPECT_TRUE(p.events.finished()) << "the input came before the screen closed";
    EXPECT_EQ(anna.Risposta, 0);
    EXPECT_EQ(count("play error.wav wait"), 1);
    EXPECT_EQ(count("play applausi.wav wait"), 0);
    EXPECT_FALSE(d.Image2.Visible);
    // The choice stays on knot 2, the first one clicked.
    EXPECT_EQ(d.RispostaScelta, 2);
}

using DialogPlayer = QuestionScreenTest;

// Each pass of the loop shows one screen and uses up one question, hence two questions in the
// bank.
TEST_F(DialogPlayer, ALongNameIsDrawnSmallerInsteadOfCut) {
    Bank({Domanda(1, 2, 1), Domanda(2, 2, 1)});
    Player& anna = Match(3);
    // The callback runs inside this pass's showModal, so capturing nome by reference is enough.
    for (const std::string nome : {"Anna", "WWWWWWWWWWW"}) {
        anna.Nome = nome;
        p.user.then([&] {
            Label& label = dialog()->Label2;
            const TextFont font = label.Font;
            // Whatever the name, it must fit the label's width at the font size the screen chose,
            // and a short name keeps the design size of 15.75.
            EXPECT_LE(TextWidth(p.fonts.get(font), nome), TwipsToPixels(label.Width)) << nome;
            if (nome == "Anna") {
                EXPECT_EQ(font.size, 15.75);
            }
        });
        Dialog d(modulo);
        p.app.showModal(d);
    }
}

TEST_F(DialogPlayer, AMissingAvatarPictureIsAnErrorNamingTheFile) {
    Bank({Domanda(1, 2, 1)});
    // The fixture writes only 7mini.gif, so avatar 12 has no picture file.
    Match(3).Avatar = "12";
    Dialog d(modulo);
    try {
        p.app.showModal(d);
        FAIL() << "the screen went on without the avatar picture";
    } catch (const MissingFile& e) {
        // The error text must name the file it looked for, which is the avatar followed by
        // mini.gif.
        EXPECT_NE(std::string(e.what()).find("12mini.gif"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace quirzo::testing
