// Turns played on the board: points and their texts, colours and sounds, STOP and risk,
// faces on the ropes, flags with their markers and extra turn, and the end of a flag match.
#include "Tavolo.h"

#include <gtest/gtest.h>

#include <set>

namespace quirzo::testing {
namespace {

constexpr Colour Verde = Rgb(0, 255, 0);
constexpr Colour Rosso = Rgb(255, 0, 0);
constexpr Colour Bianco = Rgb(255, 255, 255);
constexpr Colour VerdePunti = Rgb(0, 192, 0);

/// What the points text showed, with the colour of the score it went with.
struct Visto {
    std::string testo;
    Colour colore;
    Colour punteggio;
    bool operator<(const Visto& o) const { return testo < o.testo; }
};

struct Turno {
    const char* cosa;
    std::int16_t corda;
    std::int16_t bancata; ///< banked position on the rope before the turn
    std::deque<std::int16_t> risposte;
    std::deque<char> scelte;
    std::int16_t score;
    std::int16_t bancataDopo;
    /// Points texts shown, in order, with their colour: "+3 verde", "1 rosso".
    std::vector<std::string> testi;
};

void PrintTo(const Turno& c, std::ostream* os) {
    *os << c.cosa;
}

class TurnoTest : public ::testing::TestWithParam<Turno> {};

TEST_P(TurnoTest, ScoreTextsAndTheBankedNode) {
    const Turno& c = GetParam();
    Tavolo t;
    t.CreaPartita(1, 1, 5);
    t.Banca(1, c.corda, c.bancata);
    t.estrazioni = {c.corda};
    TabelloneDiProva board(t.modulo);
    board.risposte = c.risposte;
    Giocatore g(t, board);
    g.scelte = c.scelte;
    // What each frame drawn shows the player.
    std::vector<std::string> testi;
    bool eraVisibile = false;
    g.disegnato = [&] {
        if (board.Label4.Visible && !eraVisibile) {
            const Colour colore = board.Label4.ForeColor;
            EXPECT_TRUE(colore == VerdePunti || colore == Rosso);
            testi.push_back(board.Label4.Caption.get() + (colore == Rosso ? " rosso" : " verde"));
            EXPECT_TRUE(board.Label3.Visible) << "the shadow shows with the text";
            EXPECT_EQ(board.Label3.Caption.get(), board.Label4.Caption.get());
            EXPECT_EQ(board.LabelScore[0].ForeColor, colore == Rosso ? Rosso : Verde)
                << "the score flashes with it";
        }
        eraVisibile = board.Label4.Visible;
    };
    g.parti();
    t.p.app.showModal(board);

    const Player& p = t.giocatore(1);
    EXPECT_EQ(p.Score, c.score);
    EXPECT_EQ(board.LabelScore[0].Caption.get(), std::to_string(c.score));
    EXPECT_EQ(board.LabelScore[0].ForeColor, Bianco);
    EXPECT_EQ(testi, c.testi);
    EXPECT_EQ(t.suoni("cash.wav"), static_cast<int>(c.testi.size()));
    EXPECT_EQ(board.Label4.ForeColor, VerdePunti) << "its normal colour back";
    EXPECT_FALSE(board.Label3.Visible || board.Label4.Visible);
    EXPECT_EQ(p.PosColonna(c.corda), c.bancataDopo);
    EXPECT_TRUE(board.risposte.empty() && g.scelte.empty()) << "every answer was asked for";
    EXPECT_FALSE(board.ImgFlashNodo.Visible || board.TimerFlashNodo.Enabled);

    // The face shows the node banked by STOP, and nothing before any STOP on the rope.
    const bool fermato = !c.scelte.empty() && c.scelte.back() == 's';
    const Image& faccia = *board.ImgFacce[static_cast<std::size_t>(board.FaceImg(1, c.corda))];
    EXPECT_EQ(faccia.Visible.get(), fermato);
    if (fermato) {
        EXPECT_EQ(faccia.Left, t.modulo.Faccine->Left(c.corda));
        EXPECT_EQ(faccia.Top, t.modulo.Faccine->Top(c.bancataDopo));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Board, TurnoTest,
    ::testing::Values(
        Turno{"first right scores nothing", 1, 0, {1}, {'s'}, 0, 1, {}},
        Turno{"rope 1 scores 3", 1, 0, {1, 1}, {'q', 's'}, 3, 2, {"+3 verde"}},
        Turno{"rope 2 scores 2", 2, 0, {1, 1, 1}, {'q', 'q', 's'}, 4, 3, {"+2 verde", "+2 verde"}},
        Turno{"rope 3 scores 1", 3, 0, {1, 1}, {'q', 's'}, 1, 2, {"+1 verde"}},
        Turno{"rope 4 from its banked node", 4, 2, {1, 1}, {'q', 's'}, 2, 4, {"+2 verde"}},
        Turno{"rope 5 scores 3", 5, 0, {1, 1}, {'q', 's'}, 3, 2, {"+3 verde"}},
        Turno{"a wrong answer at 0 goes negative", 3, 0, {0}, {}, -1, 0, {"1 rosso"}},
        Turno{"a wrong answer drops the climb",
              2,
              1,
              {1, 1, 0},
              {'q', 'q'},
              1,
              1,
              {"+2 verde", "1 rosso"}},
        Turno{"no answer recorded asks again", 5, 0, {-1, -1, 1}, {'s'}, 0, 1, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

struct Bandiera {
    const char* cosa;
    std::int16_t corda;
    std::int16_t bancata;
    std::deque<std::int16_t> risposte; ///< of the conquering turn, then a wrong one
    std::deque<char> scelte;
    std::int16_t score; ///< after the flag, before the extra turn's wrong answer
    int cash;           ///< during the conquering turn
};

void PrintTo(const Bandiera& c, std::ostream* os) {
    *os << c.cosa;
}

class BandieraTest : public ::testing::TestWithParam<Bandiera> {};

TEST_P(BandieraTest, FlagPointsMarkerFaceAndAnExtraTurn) {
    const Bandiera& c = GetParam();
    Tavolo t;
    t.CreaPartita(1, 1, 5);
    t.Banca(1, c.corda, c.bancata);
    t.estrazioni = {c.corda, c.corda == 2 ? std::int16_t{4} : std::int16_t{2}};
    TabelloneDiProva board(t.modulo);
    board.risposte = c.risposte;
    Giocatore g(t, board);
    g.scelte = c.scelte;
    std::set<std::string> banner;
    g.disegnato = [&] {
        if (board.Label2.Visible && board.Label4.Visible) {
            EXPECT_TRUE(board.Label1.Visible && board.Label3.Visible) << "with their shadows";
            EXPECT_FALSE(board.ImgStop.Visible || board.ImgQuirzo.Visible);
            banner.insert(board.Label2.Caption.get() + " " + board.Label4.Caption.get());
        }
    };
    g.parti();
    t.p.app.showModal(board);

    const Player& p = t.giocatore(1);
    EXPECT_EQ(p.Score, c.score - 1);
    EXPECT_EQ(p.nFlags, 1);
    EXPECT_TRUE(p.ColonnaIsWin(c.corda));
    // Appended rather than "+" + ...: GCC 12 at -O3 warns falsely (-Wrestrict) about that.
    const std::string punti =
        std::string("+").append(std::to_string(t.modulo.Gioco->PuntiBandiera(c.corda)));
    EXPECT_EQ(banner, std::set<std::string>{"BANDiERA! " + punti});
    EXPECT_EQ(t.suoni("ApplausiBandiera.wav"), 1);
    EXPECT_EQ(t.suoni("cash.wav"), c.cash + 1) << "the extra turn's wrong answer rings too";
    EXPECT_TRUE(t.estrazioni.empty()) << "the extra turn drew a rope";

    ASSERT_NE(board.ImgBandiere[1], nullptr);
    EXPECT_EQ(board.ImgBandiere[1]->name(), "Imgb1");
    EXPECT_EQ(board.ImgBandiere[1]->Picture.get()->name,
              "Immagini/triangolo" + std::to_string(c.corda) + ".gif");
    EXPECT_EQ(board.ImgBandiere[1]->Left, board.ImgPlayers[0].Left + 800);
    EXPECT_EQ(board.ImgBandiere[1]->Top, board.ImgPlayers[0].Top + 150);
    EXPECT_EQ(board.ImgBandiere[2], nullptr);

    const Image& faccia = *board.ImgFacce[static_cast<std::size_t>(board.FaceImg(1, c.corda))];
    EXPECT_TRUE(faccia.Visible);
    EXPECT_EQ(faccia.Left, t.modulo.Faccine->Left(c.corda));
    EXPECT_EQ(faccia.Top, t.modulo.Faccine->Top(NodiCorda(c.corda) + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Board, BandieraTest,
    ::testing::Values(Bandiera{"from the banked top node only the flag", 1, 3, {1, 0}, {}, 30, 0},
                      Bandiera{"rope 3 from its top node", 3, 7, {1, 0}, {}, 10, 0},
                      Bandiera{"a climb ending on the flag scores both",
                               5,
                               0,
                               {1, 1, 1, 1, 0},
                               {'q', 'q', 'q'},
                               3 + 3 + 3 + 30,
                               3},
                      Bandiera{"rope 2 from node 4", 2, 4, {1, 1, 0}, {'q'}, 2 + 20, 1}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(FacceTest, TwoFacesFillANodeAndTheThirdPlayerMustAnswerAgain) {
    Tavolo t;
    t.CreaPartita(3, 1, 5);
    t.estrazioni = {3, 3, 3};
    TabelloneDiProva board(t.modulo);
    board.risposte = {1, 1, 1, 1};
    std::vector<Millis> domandeAlle;
    board.allaDomanda = [&] { domandeAlle.push_back(t.p.clock.now()); };
    Giocatore g(t, board);
    g.scelte = {'s', 's', 's'};
    int lampeggi = 0;
    bool pulsantiVisti = false;
    bool ultimoStato = false;
    g.prima = [&] {
        if (board.domande == 3 && board.TimerFlashNodo.Enabled) {
            pulsantiVisti = pulsantiVisti || board.ImgStop.Visible || board.ImgQuirzo.Visible;
            if (board.ImgFlashNodo.Visible != ultimoStato) ++lampeggi;
            ultimoStato = board.ImgFlashNodo.Visible;
            EXPECT_EQ(board.ImgFlashNodo.Left, t.modulo.Nodi->Left(3));
            EXPECT_EQ(board.ImgFlashNodo.Top, t.modulo.Nodi->Top(1));
        }
        return std::vector<InputEvent>{};
    };
    g.parti();
    t.p.app.showModal(board);

    ASSERT_EQ(domandeAlle.size(), 4u);
    EXPECT_EQ(domandeAlle[3] - domandeAlle[2], 2500) << "the node blinks 2.5 s, then a question";
    EXPECT_FALSE(pulsantiVisti) << "no STOP on a full node";
    EXPECT_GE(lampeggi, 7);
    EXPECT_TRUE(g.scelte.empty());

    const int X = t.modulo.Faccine->Left(3);
    struct Posto {
        std::int16_t giocatore;
        int left, top;
    };
    for (const Posto& f : {Posto{1, X, 9000}, Posto{2, X - 1250, 9000}, Posto{3, X, 8100}}) {
        const Image& faccia =
            *board.ImgFacce[static_cast<std::size_t>(board.FaceImg(f.giocatore, 3))];
        EXPECT_TRUE(faccia.Visible) << faccia.name();
        EXPECT_EQ(faccia.Left, f.left) << faccia.name();
        EXPECT_EQ(faccia.Top, f.top) << faccia.name();
    }
    EXPECT_EQ(t.giocatore(3).PosColonna(3), 2);
    EXPECT_EQ(t.giocatore(3).Score, 1);
}

TEST(FacceTest, ShowFaceOnlyAsksUnlessToldToShow) {
    Tavolo t;
    t.CreaPartita(3, 1, 5);
    TabelloneDiProva board(t.modulo);
    board.alRiepilogo = [&] {
        EXPECT_TRUE(board.ShowFace(1, 2, 3, true));
        EXPECT_TRUE(board.ShowFace(2, 2, 3, false));
        EXPECT_FALSE(board.ImgFacce[static_cast<std::size_t>(board.FaceImg(2, 2))]->Visible);
        EXPECT_TRUE(board.ShowFace(2, 2, 3, true));
        EXPECT_FALSE(board.ShowFace(3, 2, 3, true));
        EXPECT_FALSE(board.ImgFacce[static_cast<std::size_t>(board.FaceImg(3, 2))]->Visible);
        EXPECT_TRUE(board.ShowFace(1, 2, 3, false)) << "a player's own face is no obstacle";
        EXPECT_TRUE(board.ShowFace(3, 4, 3, true)) << "faces of another rope do not count";
        EXPECT_EQ(board.FaceImg(4, 1), 0) << "three players";
        t.modulo.TornaMenu = true;
    };
    t.p.app.showModal(board);
}

TEST(SegnaBandieraTest, ThreeFlagsOfTheLastPlayerLineUpAndHeKeepsPlaying) {
    Tavolo t;
    t.CreaPartita(2, 1, 5);
    t.Banca(2, 1, 3);
    t.Banca(2, 5, 3);
    t.Banca(2, 3, 7);
    t.estrazioni = {2, 1, 5, 3, 4};
    TabelloneDiProva board(t.modulo);
    board.risposte = {0, 1, 1, 1, 0};
    Giocatore g(t, board);
    g.parti();
    t.p.app.showModal(board);

    EXPECT_EQ(t.giocatore(2).Score, 30 + 30 + 10 - 1);
    EXPECT_EQ(t.giocatore(2).nFlags, 3);
    EXPECT_EQ(board.LabelScore[1].Caption.get(), "69");
    EXPECT_EQ(board.riepiloghi, 2) << "the extra turns came before the round ended";
    const Image& avatar = board.ImgPlayers[1];
    const std::vector<std::pair<int, std::string>> attesi{{800, "Immagini/triangolo1.gif"},
                                                          {1200, "Immagini/triangolo5.gif"},
                                                          {1600, "Immagini/triangolo3.gif"}};
    for (std::size_t k = 1; k <= attesi.size(); ++k) {
        ASSERT_NE(board.ImgBandiere[k], nullptr) << k;
        EXPECT_EQ(board.ImgBandiere[k]->Left, avatar.Left + attesi[k - 1].first) << k;
        EXPECT_EQ(board.ImgBandiere[k]->Top, avatar.Top + 150) << k;
        EXPECT_EQ(board.ImgBandiere[k]->Picture.get()->name, attesi[k - 1].second) << k;
    }
    for (std::int16_t corda : {1, 3, 5}) {
        const Image& f = *board.ImgFacce[static_cast<std::size_t>(board.FaceImg(2, corda))];
        EXPECT_EQ(f.Top, t.modulo.Faccine->Top(NodiCorda(corda) + 1)) << corda;
    }
}

TEST(ModoBandiereTest, TheRoundOfTheConquestIsPlayedOutThenTheMatchEnds) {
    Tavolo t;
    t.CreaPartita(3, 99, 1);
    t.Banca(2, 1, 3);
    t.estrazioni = {2, 1, 3, 4};
    TabelloneDiProva board(t.modulo);
    board.risposte = {0, 1, 0, 0};
    std::vector<std::string> didascalie;
    board.alRiepilogo = [&] { didascalie.push_back(board.LabelRound.Caption); };
    Giocatore g(t, board);
    g.parti();
    t.p.app.showModal(board);

    EXPECT_EQ(didascalie, (std::vector<std::string>{"1 Bandiera", "1 Bandiera"}));
    EXPECT_EQ(board.domande, 4) << "the conqueror's extra turn and the third player's turn";
    EXPECT_TRUE(t.modulo.Gioco->FinePartita);
    EXPECT_EQ(t.modulo.Gioco->Round, 99);
    EXPECT_EQ(board.topTen, 1);
    EXPECT_TRUE(board.closed());
}

TEST(ModoBandiereTest, AFlagShortOfTheTargetDoesNotEndTheMatch) {
    Tavolo t;
    t.CreaPartita(2, 99, 2);
    t.Banca(1, 1, 3);
    t.Banca(1, 5, 3);
    // Round 1: Anna conquers rope 1 and misses; Bruno misses. Round 2: Anna conquers rope 5
    // and misses; Bruno misses; the match ends.
    t.estrazioni = {1, 2, 3, 5, 2, 3};
    TabelloneDiProva board(t.modulo);
    board.risposte = {1, 0, 0, 1, 0, 0};
    std::vector<std::string> didascalie;
    board.alRiepilogo = [&] { didascalie.push_back(board.LabelRound.Caption); };
    Giocatore g(t, board);
    g.parti();
    t.p.app.showModal(board);

    EXPECT_EQ(didascalie, (std::vector<std::string>(3, "2 Bandiere")));
    EXPECT_EQ(t.giocatore(1).nFlags, 2);
    EXPECT_TRUE(t.modulo.Gioco->FinePartita);
    EXPECT_TRUE(t.estrazioni.empty() && board.risposte.empty());
}

} // namespace
} // namespace quirzo::testing
