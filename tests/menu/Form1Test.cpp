// The main menu: start-up with the music and the credits once, the player-count arrows with
// their limits and beeps, the hover highlights, Esc, and matches started one after another.
#include "GameFixture.h"
#include "ProbeScreen.h"

#include "menu/Form1.h"
#include "setup/DialogNomi.h"
#include "shell/DialogSplash.h"

#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace quirzo::testing {
namespace {

constexpr Colour Giallo = Rgb(255, 255, 0);
constexpr Colour Rosso = Rgb(255, 0, 0);
/// Longer than an arrow's pause, so the next click finds the plain arrow again.
constexpr Millis DopoLaFreccia = 400;
constexpr const char* Intro = "play intro.wav loop";

/// The main menu with a stand-in for the board: a probe screen the test closes with its
/// "Close" label, after running `partita` (which may play the match on the model).
class MenuDiProva : public Form1 {
public:
    MenuDiProva(GameModule& modulo, std::vector<std::string>& log) : Form1(modulo), log_(log) {}
    std::function<void()> partita;
    int tabelloni = 0;

protected:
    void ApriTabellone() override {
        ++tabelloni;
        if (partita) partita();
        ProbeScreen board(app(), "Board", log_);
        app().showModal(board);
    }

private:
    std::vector<std::string>& log_;
};

class Form1Test : public GameFixture {
protected:
    Form1Test() {
        p.writeSound("intro.wav", 2000);
        modulo.PrimoAvvio = false; // the credits of the first start have their own test
    }
    /// Ends the script: the menu closes (the game itself leaves it only by ending).
    void fine() {
        p.user.then([&] { menu.Unload(); });
        p.app.showModal(menu);
    }
    /// The count shown, checked to agree with its shadow and the match.
    std::string shown() const {
        EXPECT_EQ(menu.Label3.Caption.get(), menu.LblNumPlayers.Caption.get());
        EXPECT_EQ(std::to_string(modulo.Gioco->NumGiocatori), menu.LblNumPlayers.Caption.get());
        return menu.LblNumPlayers.Caption;
    }
    Screen* top() const { return p.app.topScreen(); }

    std::vector<std::string> log;
    MenuDiProva menu{modulo, log};
};

TEST_F(Form1Test, TheFirstActivationPlaysTheMusicAndShowsTheCreditsOnce) {
    modulo.PrimoAvvio = true;
    p.user.after(100).then([&] {
        EXPECT_NE(dynamic_cast<DialogSplash*>(top()), nullptr);
        EXPECT_EQ(p.sound.requests(), (std::vector<std::string>{"stop", Intro}));
        EXPECT_EQ(p.sound.looping(), "intro.wav");
        EXPECT_TRUE(modulo.PrimoAvvio);
        EXPECT_EQ(menu.LblNumPlayers.Caption.get(), "1");
    });
    p.user.click("Command1").then([&] {
        EXPECT_EQ(top(), &menu);
        EXPECT_FALSE(modulo.PrimoAvvio);
        EXPECT_EQ(count(Intro), 2) << "closing the credits restarts the music";
    });
    // Later the credits come only from the line at the bottom.
    p.user.click("Label7").then([&] { EXPECT_NE(dynamic_cast<DialogSplash*>(top()), nullptr); });
    p.user.click("Command1").then([&] { EXPECT_EQ(top(), &menu); });
    fine();
    EXPECT_EQ(count(Intro), 3);
    EXPECT_EQ(count("stop"), 3);
}

struct Arrows {
    const char* what;
    const char* clicks; ///< 'L' left arrow, 'R' right arrow
    const char* count;
    long beeps;
};

void PrintTo(const Arrows& a, std::ostream* os) {
    *os << a.what;
}

class Form1Arrows : public Form1Test, public ::testing::WithParamInterface<Arrows> {};

TEST_P(Form1Arrows, TheCountStaysWithinOneAndSixAndBeepsOnlyWhenItChanges) {
    for (const char* c = GetParam().clicks; *c; ++c)
        p.user.after(DopoLaFreccia).click(*c == 'L' ? "ImgSX" : "ImgDX");
    p.user.after(DopoLaFreccia).then([&] { EXPECT_EQ(shown(), GetParam().count); });
    fine();
    EXPECT_EQ(beeps(), GetParam().beeps);
}

INSTANTIATE_TEST_SUITE_P(Counts, Form1Arrows,
                         ::testing::Values(Arrows{"LeftAtOne", "L", "1", 0},
                                           Arrows{"UpToSixAndNoFurther", "RRRRRRR", "6", 5},
                                           Arrows{"UpAndDown", "RRL", "2", 3},
                                           Arrows{"DownToOneAndNoFurther", "RRLLL", "1", 4},
                                           Arrows{"RightAtSix", "RRRRRRLRR", "6", 7}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Form1Test, TheLitArrowShowsForThePauseAndAClickMeanwhileIsLost) {
    p.user.click("ImgSX").then([&] { EXPECT_TRUE(menu.ImgSXon.Visible); });
    p.user.after(DopoLaFreccia).then([&] { EXPECT_FALSE(menu.ImgSXon.Visible); });
    p.user.click("ImgDX").then([&] { EXPECT_TRUE(menu.ImgDXon.Visible); });
    p.user.after(100).click("ImgDXon"); // the lit copy has no action
    p.user.after(DopoLaFreccia).then([&] { EXPECT_FALSE(menu.ImgDXon.Visible); });
    fine();
    EXPECT_EQ(menu.LblNumPlayers.Caption.get(), "2");
    EXPECT_EQ(beeps(), 1);
}

struct Hover {
    const char* before;
    const char* over;
    bool start, opzioni;
    Colour istruzioni;
};

void PrintTo(const Hover& h, std::ostream* os) {
    *os << h.before << " then " << h.over;
}

class Form1Hover : public Form1Test, public ::testing::WithParamInterface<Hover> {};

TEST_P(Form1Hover, OneHighlightAtATimeAndItStaysWhenTheMouseLeaves) {
    const Hover& h = GetParam();
    p.user.moveTo(h.before).moveTo(h.over).moveAt(20, 20).then([&] {
        EXPECT_EQ(menu.ImgStartOn.Visible, h.start);
        EXPECT_EQ(menu.ImgOpzioniON.Visible, h.opzioni);
        EXPECT_EQ(menu.Label6.ForeColor, h.istruzioni);
        EXPECT_EQ(menu.Label5.ForeColor, Rgb(0, 0, 0)) << "the shadow stays black";
    });
    fine();
}

INSTANTIATE_TEST_SUITE_P(Pictures, Form1Hover,
                         ::testing::Values(Hover{"Label6", "ImgStart", true, false, Giallo},
                                           Hover{"ImgStart", "ImgOpzioni", false, true, Giallo},
                                           Hover{"ImgOpzioni", "Label6", false, false, Rosso},
                                           Hover{"ImgStart", "Label6", false, false, Rosso}),
                         [](const auto& info) {
                             return std::string(info.param.before) + "Then" + info.param.over;
                         });

TEST_F(Form1Test, EscThenAChoiceBackToTheIdleMenu) {
    for (const char* choice : {"LabelAnnulla", "LabelRestart"}) {
        p.user.key(SDLK_ESCAPE).then([&] { EXPECT_EQ(top()->name(), "DialogQuit"); });
        p.user.click(choice).then([&] {
            EXPECT_EQ(top(), &menu);
            EXPECT_FALSE(modulo.TornaMenu);
        });
    }
    fine();
    EXPECT_EQ(count(Intro), 3) << "the music starts again after each dialog";
}

TEST_F(Form1Test, StartCreatesTheMatchNamesThePlayersAndOpensTheBoardInSilence) {
    menu.partita = [&] {
        EXPECT_EQ(p.sound.looping(), "");
        EXPECT_EQ(p.sound.requests().back(), "stop");
        EXPECT_EQ(modulo.Gioco->giocatore(1)->Nome, "Élise");
        EXPECT_EQ(modulo.Gioco->giocatore(2)->Nome, "Giocatore 2");
    };
    p.user.after(DopoLaFreccia).click("ImgDX").after(DopoLaFreccia).click("ImgStart").then([&] {
        EXPECT_EQ(top()->name(), "DialogNomi");
        const Cuore& g = *modulo.Gioco;
        EXPECT_EQ(g.NumGiocatori, 2);
        EXPECT_EQ(g.rounds, 6);
        EXPECT_EQ(g.NumBandiere, 5);
        EXPECT_EQ(g.TimeRisposta, 30);
        EXPECT_EQ(p.sound.looping(), "intro.wav") << "the music goes on while names are typed";
    });
    p.user.type("Élise").click("LblOK").click("LblOK").then(
        [&] { EXPECT_EQ(top()->name(), "Board"); });
    p.user.click("Close").then([&] {
        EXPECT_EQ(top(), &menu);
        EXPECT_EQ(p.sound.looping(), "intro.wav") << "back at the menu, the music again";
    });
    fine();
    EXPECT_EQ(menu.tabelloni, 1);
}

TEST_F(Form1Test, LeavingTheNamesForTheMenuOpensNoBoard) {
    p.user.click("ImgStart").key(SDLK_ESCAPE).click("LabelRestart").then([&] {
        EXPECT_EQ(top(), &menu);
        EXPECT_FALSE(modulo.TornaMenu);
        EXPECT_EQ(p.sound.looping(), "intro.wav");
    });
    fine();
    EXPECT_EQ(menu.tabelloni, 0);
}

struct Sequel {
    const char* what;
    bool finished;       ///< the first match ran to its end (else it was left for the menu)
    std::int16_t leader; ///< first of the old ranking, as the second match's object knows it
};

void PrintTo(const Sequel& s, std::ostream* os) {
    *os << s.what;
}

class Form1Sequel : public Form1Test, public ::testing::WithParamInterface<Sequel> {};

TEST_P(Form1Sequel, AMatchAfterAFinishedOneHasAFreshMatchObject) {
    // The first match: three players, ranked 2, 3, 1; it ends or is abandoned.
    menu.partita = [&] {
        Cuore& g = *modulo.Gioco;
        const std::int16_t scores[] = {1, 5, 3};
        for (std::int16_t i = 1; i <= 3; ++i)
            g.giocatore(i)->Score = scores[i - 1];
        g.Classifica();
        g.FinePartita = GetParam().finished;
        menu.partita = nullptr;
    };
    for (int i = 0; i < 2; ++i)
        p.user.after(DopoLaFreccia).click("ImgDX");
    p.user.after(DopoLaFreccia).click("ImgStart").click("LblOK").click("LblOK").click("LblOK");
    p.user.click("Close");
    // The second: the menu still shows three, and the match gets three whatever its object.
    p.user.click("ImgStart").then([&] {
        const Cuore& g = *modulo.Gioco;
        EXPECT_EQ(menu.LblNumPlayers.Caption.get(), "3");
        EXPECT_EQ(g.NumGiocatori, 3);
        EXPECT_FALSE(g.FinePartita);
        EXPECT_EQ(g.PosClassifica(1), GetParam().leader);
    });
    p.user.click("LblOK").click("LblOK").click("LblOK").click("Close");
    fine();
    EXPECT_EQ(menu.tabelloni, 2);
}

INSTANTIATE_TEST_SUITE_P(Matches, Form1Sequel,
                         ::testing::Values(Sequel{"Finished", true, 0},
                                           Sequel{"LeftForTheMenu", false, 2}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Form1Test, TheOptionsChosenShapeTheNextMatch) {
    p.user.click("ImgOpzioni").then([&] { EXPECT_EQ(top()->name(), "DialogOpzioni"); });
    p.user.click("Image2").click("Image6").click("Image3").click("Image5").then([&] {
        EXPECT_EQ(top(), &menu);
        EXPECT_EQ(count(Intro), 2);
    });
    p.user.click("ImgStart").then([&] {
        const Cuore& g = *modulo.Gioco;
        EXPECT_EQ(g.rounds, 99);
        EXPECT_EQ(g.NumBandiere, 2);
        EXPECT_EQ(g.TimeRisposta, 35);
        auto* nomi = dynamic_cast<DialogNomi*>(top());
        ASSERT_NE(nomi, nullptr);
        EXPECT_EQ(nomi->Label2.Caption.get(), "Modalita' 2 Bandiere");
    });
    p.user.key(SDLK_ESCAPE).click("LabelRestart");
    fine();
}

TEST_F(Form1Test, IstruzioniOpensTheRulesAndEscComesBack) {
    p.user.click("Label6").then([&] { EXPECT_EQ(top()->name(), "DialogIstruzioni"); });
    p.user.key(SDLK_ESCAPE).then([&] { EXPECT_EQ(top(), &menu); });
    fine();
    EXPECT_EQ(count(Intro), 2);
}

TEST_F(Form1Test, ShowsTheMenuAndTheCreditsOverIt) {
    // Drawn for the people who look at them: build/screenshots/Form1*.png.
    modulo.PrimoAvvio = true;
    p.user.after(100).then([&] { screenshot("Form1-crediti.png"); }).click("Command1");
    p.user.after(DopoLaFreccia).click("ImgDX").after(DopoLaFreccia).moveTo("ImgStart").then([&] {
        screenshot("Form1.png");
    });
    fine();
    EXPECT_EQ(menu.LblNumPlayers.Caption.get(), "2");
}

} // namespace
} // namespace quirzo::testing
