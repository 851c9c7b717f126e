// The rope draw on the board, frame by frame: the arrow, the beeps, the pauses that hold the
// window, the lit arrow or the Jolly with its laugh and the pick, and the player's rope.
#include "Tavolo.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace quirzo::testing {
namespace {

std::string Unisci(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& f : v)
        s += (s.empty() ? "" : " ") + f;
    return s;
}

std::vector<Millis> Prime(const std::vector<Millis>& v, std::size_t n) {
    return {v.begin(), v.begin() + static_cast<std::ptrdiff_t>(std::min(n, v.size()))};
}

struct Caso {
    const char* cosa;
    std::int16_t estratto;
    std::set<std::int16_t> vinte; ///< ropes whose flag the player already holds
    std::int16_t pesca;           ///< rope picked when the choice is offered; 0 none
    std::string fotogrammi;
    std::vector<std::int16_t> offerte;
    std::int16_t corda; ///< the player's rope after the draw
    std::vector<Millis> pause;
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.cosa;
}

class EstrazioneTest : public ::testing::TestWithParam<Caso> {};

TEST_P(EstrazioneTest, FramesBeepsPausesAndTheRopeOfTheTurn) {
    const Caso& c = GetParam();
    Tavolo t;
    t.CreaPartita(1, 1, 5);
    for (std::int16_t r : c.vinte)
        t.Banca(1, r, PosBandiera);
    t.estrazioni = {c.estratto};
    TabelloneDiProva board(t.modulo);
    const bool nessunaCorda = c.vinte.size() == 5;
    if (!nessunaCorda) board.risposte = {0};
    Giocatore g(t, board, 1);
    std::vector<std::int16_t> offerte;
    g.pesca = [&](const std::vector<std::int16_t>& aperte) {
        offerte = aperte;
        return c.pesca;
    };
    std::vector<bool> sceltaVista;
    g.prima = [&] {
        if (!board.TimerFreccia.Enabled && t.suoni("haha.wav") == 1 && sceltaVista.empty()) {
            // Just after the laugh: the Jolly picture has gone.
            sceltaVista.push_back(board.ImgJolly.Visible);
        }
        return std::vector<InputEvent>{};
    };
    g.parti();
    t.p.app.showModal(board);

    EXPECT_EQ(Unisci(g.fotogrammi), c.fotogrammi);
    EXPECT_EQ(t.beeps(), 12 + c.estratto) << "one beep per frame";
    EXPECT_EQ(Prime(t.p.clock.sleeps(), c.pause.size()), c.pause);
    EXPECT_EQ(offerte, c.offerte);
    EXPECT_EQ(t.giocatore(1).colonna(), c.corda);
    const bool jolly = c.estratto == 6 || c.vinte.count(c.estratto);
    EXPECT_EQ(t.suoni("haha.wav"), jolly ? 1 : 0);
    if (jolly) {
        EXPECT_EQ(sceltaVista, std::vector<bool>{false});
    }
    if (c.corda != 0) {
        EXPECT_TRUE(board.ImgFrecciaON.Visible) << "the lit arrow stays on the rope of the turn";
        EXPECT_EQ(board.ImgFrecciaON.Left, board.ImgFreccia[c.corda - 1].Left);
        EXPECT_EQ(board.ImgFrecciaON.Top, board.ImgFreccia[c.corda - 1].Top);
        if (jolly) {
            EXPECT_EQ(t.modulo.Gioco->Estratto, c.pesca);
        }
    }
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(board.ImgFreccia[i].Visible) << i;
    EXPECT_EQ(board.domande, nessunaCorda ? 0 : 1);
    EXPECT_EQ(board.topTen, 1) << "the match went on to its end";
}

const std::vector<Millis> PauseCorda{2500, 500, 1000, 1500};
const std::vector<Millis> PauseJolly{2500, 500, 1500};

INSTANTIATE_TEST_SUITE_P(
    Board, EstrazioneTest,
    ::testing::Values(
        Caso{"rope 2", 2, {}, 0, "1 2 3 4 5 J 1 2 3 4 5 J 1 2", {}, 2, PauseCorda},
        Caso{"rope 5", 5, {}, 0, "1 2 3 4 5 J 1 2 3 4 5 J 1 2 3 4 5", {}, 5, PauseCorda},
        Caso{"Jolly",
             6,
             {},
             3,
             "1 2 3 4 5 J 1 2 3 4 5 J 1 2 3 4 5 J",
             {1, 2, 3, 4, 5},
             3,
             PauseJolly},
        Caso{"a conquered rope",
             2,
             {2},
             4,
             "1 J 3 4 5 J 1 J 3 4 5 J 1 J",
             {1, 3, 4, 5},
             4,
             PauseJolly},
        Caso{"Jolly with two flags",
             6,
             {1, 5},
             2,
             "J 2 3 4 J J J 2 3 4 J J J 2 3 4 J J",
             {2, 3, 4},
             2,
             PauseJolly},
        Caso{"every flag held",
             3,
             {1, 2, 3, 4, 5},
             0,
             "J J J J J J J J J J J J J J J",
             {},
             0,
             PauseJolly}),
    [](const auto& info) {
        std::string n = info.param.cosa;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(EstrazioneTempi, TheArrowSlowsDownAsTheTimerSays) {
    Tavolo t;
    t.CreaPartita(1, 1, 5);
    t.estrazioni = {5};
    TabelloneDiProva board(t.modulo);
    board.risposte = {0};
    Giocatore g(t, board, 1);
    g.parti();
    t.p.app.showModal(board);

    // The last frame is seen only after the pauses that end the draw, so its time is not
    // the timer's.
    ASSERT_EQ(g.istanti.size(), 17u);
    std::vector<Millis> passi;
    for (std::size_t i = 1; i + 1 < g.istanti.size(); ++i)
        passi.push_back(g.istanti[i] - g.istanti[i - 1]);
    const std::vector<Millis> attesi{50,  75,  100, 125, 150, 175, 200, 225,
                                     250, 370, 490, 610, 730, 850, 970};
    EXPECT_EQ(passi, attesi);
}

TEST(EstrazioneClick, AnArrowClickedDuringTheAnimationPicksNothing) {
    Tavolo t;
    t.CreaPartita(1, 1, 5);
    t.estrazioni = {6};
    TabelloneDiProva board(t.modulo);
    board.risposte = {0};
    Giocatore g(t, board, 1);
    g.corde = {5};
    bool cliccato = false;
    g.prima = [&]() -> std::vector<InputEvent> {
        if (cliccato || g.fotogrammi.size() != 3 || !board.ImgFreccia[2].Visible) return {};
        cliccato = true;
        return Osservatore::clicca(board.ImgFreccia[2]);
    };
    g.parti();
    t.p.app.showModal(board);

    EXPECT_TRUE(cliccato);
    EXPECT_EQ(g.fotogrammi.size(), 18u) << "the draw ran to its end";
    EXPECT_EQ(g.fotogrammi.back(), "J");
    EXPECT_TRUE(g.corde.empty()) << "the choice was still offered";
    EXPECT_EQ(t.giocatore(1).colonna(), 5);
    EXPECT_EQ(t.modulo.Gioco->Estratto, 5);
}

} // namespace
} // namespace quirzo::testing
