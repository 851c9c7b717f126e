// The names screen: seat by seat, names of at most 11 characters typed with accents, avatars
// browsed past the ones taken, the mode caption, Enter and Esc.
#include "GameFixture.h"

#include "setup/DialogNomi.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace quirzo::testing {
namespace {

constexpr Colour Arancio = Rgb(255, 128, 0);
constexpr Colour Giallo = Rgb(255, 255, 0);
/// Longer than an arrow's pause, so the next click finds the plain arrow again.
constexpr Millis DopoLaFreccia = 300;

class DialogNomiTest : public GameFixture {
protected:
    void crea(std::int16_t players, std::int16_t rounds = 6, std::int16_t bandiere = 5) {
        modulo.Gioco->CreaPartita(players, rounds, bandiere, 30);
    }
    /// Clicks the arrows as @p moves says ('L' left, 'R' right), then "OK".
    void seat(const std::string& moves) {
        for (char m : moves)
            p.user.after(DopoLaFreccia).click(m == 'L' ? "Image2" : "Image3");
        p.user.after(DopoLaFreccia).click("LblOK");
    }
    Player& giocatore(int n) { return *modulo.Gioco->giocatore(static_cast<std::int16_t>(n)); }

    DialogNomi nomi{modulo};
};

TEST_F(DialogNomiTest, OnePlayerIsStoredByOneConfirmationAndTheScreenCloses) {
    crea(1);
    p.user.type("Zoë").click("LblOK");
    p.app.showModal(nomi);
    EXPECT_TRUE(nomi.closed());
    const Player& p1 = giocatore(1);
    EXPECT_EQ(p1.Nome, "Zoë");
    EXPECT_EQ(p1.Turno, 1);
    EXPECT_EQ(p1.Avatar, "1");
    EXPECT_EQ(p1.Score, 0);
    EXPECT_TRUE(p1.StartTurno);
    EXPECT_EQ(beeps(), 1);
    EXPECT_FALSE(modulo.TornaMenu);
}

TEST_F(DialogNomiTest, EachSeatGetsItsDefaultNameAndItsTurn) {
    crea(3);
    p.user.type("Anna").click("LblOK").then([&] {
        EXPECT_EQ(nomi.LblNum.Caption.get(), "2");
        EXPECT_EQ(nomi.Text1.Text.get(), "Giocatore 2");
    });
    p.user.click("LblOK").type("Bruno").click("LblOK");
    p.app.showModal(nomi);
    const char* names[] = {"Anna", "Giocatore 2", "Bruno"};
    for (int seat = 1; seat <= 3; ++seat) {
        EXPECT_EQ(giocatore(seat).Nome, names[seat - 1]);
        EXPECT_EQ(giocatore(seat).Turno, seat);
    }
}

struct Browsing {
    const char* what;
    std::int16_t players;
    std::vector<std::string> moves;  ///< per seat
    std::vector<std::string> starts; ///< the avatar each seat starts on
    std::vector<std::string> chosen; ///< the avatar each seat confirms
    long beeps;                      ///< arrow clicks that show an avatar, and the confirmations
};

void PrintTo(const Browsing& b, std::ostream* os) {
    *os << b.what;
}

class DialogNomiBrowsing : public DialogNomiTest, public ::testing::WithParamInterface<Browsing> {};

TEST_P(DialogNomiBrowsing, TakenAvatarsAreSkippedAndTheEndsDoNotWrap) {
    const Browsing& b = GetParam();
    crea(b.players);
    for (std::size_t s = 0; s < b.moves.size(); ++s) {
        p.user.then([&, s] {
            EXPECT_EQ(nomi.ImgAvatar.Tag, b.starts[s]) << "seat " << s + 1 << " starts";
        });
        seat(b.moves[s]);
    }
    p.app.showModal(nomi);
    for (std::size_t s = 0; s < b.chosen.size(); ++s)
        EXPECT_EQ(giocatore(static_cast<int>(s) + 1).Avatar, b.chosen[s]) << "seat " << s + 1;
    EXPECT_EQ(beeps(), b.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Seats, DialogNomiBrowsing,
    ::testing::Values(
        // Player 1 keeps avatar 1: player 2 starts on 2 and finds nothing free to the left,
        // so the left arrow shows 2 again, with its beep.
        Browsing{"LeftWithNothingFree", 3, {"", "L", ""}, {"1", "2", "3"}, {"1", "2", "3"}, 4},
        // Player 1 takes 12: player 2 browses right up to 11, and one more click stays there.
        Browsing{"RightWithNothingFree",
                 2,
                 {"RRRRRRRRRRR", "RRRRRRRRRRR"},
                 {"1", "1"},
                 {"12", "11"},
                 24},
        // At avatar 1 the left arrow, at 12 the right one, only light up: no beep, no change.
        Browsing{"TheEnds", 1, {"LRRRRRRRRRRRR"}, {"1"}, {"12"}, 12},
        Browsing{"SkipsWhatIsTaken", 3, {"RR", "RR", "RRRL"}, {"1", "1", "1"}, {"3", "4", "5"}, 11},
        Browsing{"SixSeatsKeepTheirFirstFree",
                 6,
                 {"", "", "", "", "", ""},
                 {"1", "2", "3", "4", "5", "6"},
                 {"1", "2", "3", "4", "5", "6"},
                 6}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(DialogNomiTest, TheAvatarShownIsThePictureOfItsNumber) {
    crea(2);
    p.user.click("Image3").after(DopoLaFreccia).then([&] {
        EXPECT_EQ(nomi.ImgAvatar.Picture.get()->name, "Immagini/Avatars/2.gif");
        EXPECT_EQ(nomi.ImgAvatar.Width, 3000) << "200 x 300 pixels";
    });
    p.user.after(DopoLaFreccia).click("LblOK").then([&] {
        EXPECT_EQ(nomi.ImgAvatar.Picture.get()->name, "Immagini/Avatars/1.gif");
    });
    p.user.click("LblOK");
    p.app.showModal(nomi);
}

TEST_F(DialogNomiTest, TheLitArrowShowsForThePauseAndAClickMeanwhileIsLost) {
    crea(1);
    p.user.click("Image3").then([&] { EXPECT_TRUE(nomi.Image5.Visible); });
    p.user.after(100).click("Image5"); // lands on the lit arrow, which does nothing
    p.user.after(200).then([&] {
        EXPECT_FALSE(nomi.Image5.Visible);
        EXPECT_EQ(nomi.ImgAvatar.Tag, "2");
    });
    p.user.click("LblOK");
    p.app.showModal(nomi);
    EXPECT_EQ(beeps(), 2);
}

struct Typing {
    const char* what;
    std::function<void(ScriptedUser&)> keys;
    std::string name;
};

void PrintTo(const Typing& t, std::ostream* os) {
    *os << t.what;
}

class DialogNomiTyping : public DialogNomiTest, public ::testing::WithParamInterface<Typing> {};

TEST_P(DialogNomiTyping, TheNameHoldsElevenCharactersCountingAnAccentedLetterAsOne) {
    crea(1);
    GetParam().keys(p.user);
    p.user.click("LblOK");
    p.app.showModal(nomi);
    EXPECT_EQ(giocatore(1).Nome, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Names, DialogNomiTyping,
    ::testing::Values(
        Typing{"AFirstLetterReplacesTheDefault", [](ScriptedUser& u) { u.type("Zoë"); }, "Zoë"},
        Typing{"ElevenAccentedLettersFit",
               [](ScriptedUser& u) { u.type("Àèìòù").type("ÉÈÇñß").type("ä"); }, "ÀèìòùÉÈÇñßä"},
        Typing{"TheTwelfthIsRefused", [](ScriptedUser& u) { u.type("Niccolò").type(" Àlbèrtì"); },
               "Niccolò Àlb"},
        Typing{"BackspaceEditsTheDefault", [](ScriptedUser& u) { u.key(SDLK_BACKSPACE).type("é"); },
               "Giocatore é"},
        Typing{"AnEmptyNameIsAccepted",
               [](ScriptedUser& u) {
                   for (int i = 0; i < 11; ++i)
                       u.key(SDLK_BACKSPACE);
               },
               ""},
        Typing{"AMovedCaretEditsTheFullDefault",
               [](ScriptedUser& u) { u.key(SDLK_LEFT).type("x"); }, "Giocatore 1"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(DialogNomiTest, TheNextSeatsDefaultNameIsReplacedToo) {
    crea(2);
    p.user.type("Anna").click("LblOK").type("Bea").click("LblOK");
    p.app.showModal(nomi);
    EXPECT_EQ(giocatore(2).Nome, "Bea");
}

TEST_F(DialogNomiTest, EnterConfirmsLikeOK) {
    crea(2);
    p.user.type("Anna").key(SDLK_RETURN).then([&] { EXPECT_EQ(nomi.LblNum.Caption.get(), "2"); });
    p.user.key(SDLK_RETURN);
    p.app.showModal(nomi);
    EXPECT_EQ(giocatore(1).Nome, "Anna");
    EXPECT_EQ(giocatore(2).Turno, 2);
}

struct Mode {
    std::int16_t rounds;
    std::int16_t bandiere;
    const char* caption;
};

void PrintTo(const Mode& m, std::ostream* os) {
    *os << m.caption;
}

class DialogNomiMode : public DialogNomiTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(DialogNomiMode, TheCaptionTellsHowTheMatchEnds) {
    crea(1, GetParam().rounds, GetParam().bandiere);
    p.user.then([&] { EXPECT_EQ(nomi.Label2.Caption.get(), GetParam().caption); });
    p.user.click("LblOK");
    p.app.showModal(nomi);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DialogNomiMode,
    ::testing::Values(Mode{99, 1, "Modalita' 1 Bandiera"}, Mode{99, 2, "Modalita' 2 Bandiere"},
                      Mode{99, 3, "Modalita' 3 Bandiere"}, Mode{6, 5, "Modalita' 6 Rounds"},
                      Mode{3, 5, "Modalita' 3 Rounds"}, Mode{9, 5, "Modalita' 9 Rounds"}),
    [](const auto& info) {
        return info.param.rounds == 99 ? "Flags" + std::to_string(info.param.bandiere)
                                       : "Rounds" + std::to_string(info.param.rounds);
    });

TEST_F(DialogNomiTest, OKTurnsYellowUnderTheMouseAndBackOverTheAvatar) {
    crea(2);
    p.user.moveTo("LblOK").then([&] { EXPECT_EQ(nomi.LblOK.ForeColor, Giallo); });
    p.user.moveAt(5, 5).then([&] { EXPECT_EQ(nomi.LblOK.ForeColor, Giallo) << "stays"; });
    p.user.moveTo("ImgAvatar").then([&] { EXPECT_EQ(nomi.LblOK.ForeColor, Arancio); });
    p.user.click("LblOK").then([&] { EXPECT_EQ(nomi.LblOK.ForeColor, Arancio) << "next seat"; });
    p.user.click("LblOK");
    p.app.showModal(nomi);
}

TEST_F(DialogNomiTest, EscAndAnnullaGoBackToTheSameSeat) {
    crea(2);
    p.user.type("Anna").key(SDLK_ESCAPE).then([&] {
        EXPECT_EQ(p.app.topScreen()->name(), "DialogQuit");
    });
    p.user.click("LabelAnnulla").type("!").click("LblOK").click("LblOK");
    p.app.showModal(nomi);
    EXPECT_EQ(giocatore(1).Nome, "Anna!") << "the name typed before Esc is kept";
    EXPECT_FALSE(modulo.TornaMenu);
}

TEST_F(DialogNomiTest, MenuPrincipaleClosesTheScreenKeepingTheSeatsConfirmed) {
    crea(3);
    p.user.type("Anna").click("LblOK").key(SDLK_ESCAPE).click("LabelRestart");
    p.app.showModal(nomi);
    EXPECT_TRUE(nomi.closed());
    EXPECT_TRUE(modulo.TornaMenu) << "left for the main menu to act on";
    EXPECT_EQ(giocatore(1).Nome, "Anna");
    EXPECT_EQ(giocatore(2).Nome, "Giocatore 2");
    EXPECT_EQ(giocatore(2).Turno, 0) << "still the default player";
}

TEST_F(DialogNomiTest, ShowsTheSecondSeatBeingNamed) {
    // Drawn for the people who look at it: build/screenshots/DialogNomi.png.
    crea(2, 99, 2);
    p.user.type("Anna").click("Image3").after(DopoLaFreccia).click("LblOK");
    p.user.type("Niccolò").after(DopoLaFreccia).click("Image3").after(DopoLaFreccia);
    p.user.moveTo("LblOK").then([&] { screenshot("DialogNomi.png"); });
    p.user.click("LblOK");
    p.app.showModal(nomi);
    EXPECT_EQ(giocatore(2).Avatar, "3");
}

} // namespace
} // namespace quirzo::testing
