// The questions-exhausted notice: what it says, and how its button ends the program from the
// middle of a match.
#include "QuestionScreenFixture.h"

#include "shell/Dialog1.h"
#include "ui/ExitGame.h"

#include <SDL_keycode.h>

namespace quirzo::testing {
namespace {

class Dialog1Test : public QuestionScreenTest {
protected:
    Dialog1* notice() const { return dynamic_cast<Dialog1*>(p.app.topScreen()); }
};

TEST_F(Dialog1Test, TellsThatTheQuestionsAreFinished) {
    Bank({});
    Match(2);
    p.user.then([&] {
        Dialog1* n = notice();
        ASSERT_NE(n, nullptr);
        EXPECT_FALSE(n->fullScreen());
        EXPECT_EQ(n->Label1.Caption.get(), "Domande Esaurite");
        EXPECT_EQ(n->Label1.ForeColor, Rgb(255, 128, 0));
        EXPECT_EQ(n->Label2.Caption.get(), "Purtroppo le Domande nel Database sono già finite!");
        EXPECT_EQ(n->Label2.ForeColor, Rgb(255, 255, 128));
        EXPECT_EQ(n->OKButton.Caption.get(), "OK");
        // The background picture is stretched to the window, not the window to the picture.
        EXPECT_EQ(n->Image1.Width, 7335);
        EXPECT_EQ(n->Image1.Height, 5775);
    });
    p.user.key(SDLK_ESCAPE).key(SDLK_RETURN).then([&] {
        EXPECT_NE(notice(), nullptr) << "the notice handles no keys";
    });
    p.user.click("OKButton");
    Dialog d(modulo);
    EXPECT_THROW(p.app.showModal(d), ExitGame);
}

TEST_F(Dialog1Test, TheLastQuestionAnsweredThenOKEndsTheProgramStoringNothing) {
    Bank({Domanda(1, 3, 2)});
    Player& anna = Match(2);
    p.writeSound("intro.wav", 500);
    {
        Dialog first(modulo);
        p.app.showModal(first); // the one question, timed out
    }
    EXPECT_EQ(anna.Risposta, 0);
    anna.Risposta = -1;
    p.sound.play("intro.wav", SoundMode::Loop); // some sound still going

    // The notice stays up as long as the players like: the question screen under it is still
    // loading and its answer timer neither ticks nor closes it.
    const auto asked = p.sound.requests().size();
    Dialog second(modulo);
    p.user.after(60000).then([&] {
        ASSERT_NE(notice(), nullptr);
        EXPECT_EQ(p.app.depth(), 2u);
        EXPECT_FALSE(second.closed());
        EXPECT_EQ(p.sound.requests().size(), asked) << p.sound.requests().back();
        EXPECT_EQ(anna.Risposta, -1);
    });
    p.user.click("OKButton");
    EXPECT_THROW(p.app.showModal(second), ExitGame);

    EXPECT_EQ(p.app.depth(), 0u);
    EXPECT_FALSE(p.display.inGameDisplay()) << "the desktop is given back";
    EXPECT_EQ(p.sound.requests().back(), "stop");
    EXPECT_EQ(p.sound.looping(), "");
    EXPECT_EQ(anna.Risposta, -1);
    for (const char* mode : {"rounds", "flags"})
        EXPECT_TRUE(modulo.Quiz->ReadTopTen(mode)[0][0].empty()) << "no result stored";
}

} // namespace
} // namespace quirzo::testing
