// Whole matches on the board, on the virtual clock, checked against the same match played on
// the engine alone. Both sides take their draws, answers, STOP/risk choices and rope picks
// from identical seeded streams, each at the moment the rules call for it; the referee knows
// the rules of a turn but nothing of the board (faces, buttons, timers), so a board that
// scores, climbs, banks, blocks a full node or ends the match differently falls out of step.
#include "Tavolo.h"

#include <gtest/gtest.h>

#include <random>

namespace quirzo::testing {
namespace {

/// The decisions of a match, each kind from a stream of its own.
class Decisioni {
public:
    explicit Decisioni(unsigned seme)
        : estrazioni_(seme), risposte_(seme + 1), scelte_(seme + 2), pescate_(seme + 3) {}

    std::int16_t estrazione() {
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(1, 6)(estrazioni_));
    }
    std::int16_t risposta() { return std::bernoulli_distribution(0.75)(risposte_) ? 1 : 0; }
    char scelta() { return std::bernoulli_distribution(0.3)(scelte_) ? 's' : 'q'; }
    std::int16_t pesca(const std::vector<std::int16_t>& aperte) {
        return aperte.at(
            std::uniform_int_distribution<std::size_t>(0, aperte.size() - 1)(pescate_));
    }

private:
    std::mt19937 estrazioni_, risposte_, scelte_, pescate_;
};

struct Esito {
    std::vector<std::int16_t> score;
    std::vector<std::int16_t> bandiere;
    std::vector<std::vector<std::int16_t>> bancate; ///< per player, ropes 1 to 5
    std::vector<std::int16_t> classifica;
    std::int16_t round = 0;
    int giocati = 0; ///< rounds played
    int domande = 0;
    bool operator==(const Esito&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Esito& e) {
    auto lista = [&](const std::vector<std::int16_t>& v) {
        for (auto x : v)
            os << x << ' ';
        os << "| ";
    };
    lista(e.score);
    lista(e.bandiere);
    for (const auto& b : e.bancate)
        lista(b);
    lista(e.classifica);
    return os << "round " << e.round << ", " << e.giocati << " played, " << e.domande
              << " questions";
}

Esito Leggi(Cuore& gioco, int giocati, int domande) {
    Esito e;
    gioco.Classifica();
    for (std::int16_t i = 1; i <= gioco.NumGiocatori; ++i) {
        const Player& p = *gioco.giocatore(i);
        e.score.push_back(p.Score);
        e.bandiere.push_back(p.nFlags);
        std::vector<std::int16_t> b;
        for (std::int16_t c = 1; c <= 5; ++c)
            b.push_back(p.PosColonna(c));
        e.bancate.push_back(b);
        e.classifica.push_back(gioco.PosClassifica(i));
    }
    e.round = gioco.Round;
    e.giocati = giocati;
    e.domande = domande;
    return e;
}

/// The match on the engine alone.
class Arbitro {
public:
    Arbitro(std::int16_t giocatori, std::int16_t rounds, std::int16_t bandiere, unsigned seme)
        : d_(seme), gioco_([this] { return (d_.estrazione() - 0.5) / 6.0; }) {
        gioco_.CreaPartita(giocatori, rounds, bandiere, 30);
        for (std::int16_t i = 1; i <= giocatori; ++i) {
            auto p = std::make_unique<Player>();
            p->CreaGiocatore(Nomi.at(static_cast<std::size_t>(i - 1)), i, std::to_string(i));
            gioco_.giocatore(i, std::move(p));
        }
    }

    Esito gioca() {
        gioco_.Round = 1;
        int giocati = 0;
        do {
            ++giocati;
            do
                turno();
            while (gioco_.NextGiocatore());
        } while (gioco_.NextRound());
        return Leggi(gioco_, giocati, domande_);
    }

private:
    void turno() {
        Player& p = *gioco_.ActivePlayer();
        if (p.StartTurno) {
            const std::int16_t e = gioco_.EstraiColonna();
            if (e == 6 || p.ColonnaIsWin(e)) {
                std::vector<std::int16_t> aperte;
                for (std::int16_t c = 1; c <= 5; ++c)
                    if (!p.ColonnaIsWin(c)) aperte.push_back(c);
                if (aperte.empty()) return;
                p.colonna(d_.pesca(aperte));
            } else {
                p.colonna(e);
            }
        }
        const std::int16_t c = p.colonna();
        while (true) {
            ++domande_;
            if (d_.risposta() == 0) {
                p.Score = static_cast<std::int16_t>(p.Score - 1);
                p.WrongRisposta();
                return;
            }
            const std::int16_t raggiunta = p.AddTmpColonna();
            if (p.StartTurno)
                p.StartTurno = false;
            else
                p.Score = static_cast<std::int16_t>(p.Score + gioco_.Punteggio(c));
            if (raggiunta == PosBandiera) {
                ++p.nFlags;
                p.Score = static_cast<std::int16_t>(p.Score + gioco_.PuntiBandiera(c));
                p.StartTurno = true;
                std::int16_t vinte = 0;
                for (std::int16_t r = 1; r <= 5; ++r)
                    vinte += p.ColonnaIsWin(r) ? 1 : 0;
                if (gioco_.rounds == 99 && vinte == gioco_.NumBandiere) gioco_.Round = 99;
                --gioco_.Turno;
                return;
            }
            // A node already holding two other players' banked faces cannot be stopped on.
            int occupanti = 0;
            for (std::int16_t b = 1; b <= gioco_.NumGiocatori; ++b)
                if (gioco_.giocatore(b) != &p && gioco_.giocatore(b)->PosColonna(c) == raggiunta)
                    ++occupanti;
            if (occupanti >= 2) continue;
            if (d_.scelta() == 's') {
                p.StopColonna();
                return;
            }
        }
    }

    Decisioni d_;
    Cuore gioco_;
    int domande_ = 0;
};

struct Partita {
    std::int16_t giocatori, rounds, bandiere;
    unsigned seme;
};

void PrintTo(const Partita& m, std::ostream* os) {
    *os << m.giocatori << " players, rounds " << m.rounds << ", flags " << m.bandiere << ", seed "
        << m.seme;
}

class PartiteTest : public ::testing::TestWithParam<Partita> {};

TEST_P(PartiteTest, TheBoardPlaysTheMatchTheEngineExpects) {
    const Partita& m = GetParam();
    const Esito atteso = Arbitro(m.giocatori, m.rounds, m.bandiere, m.seme).gioca();

    Tavolo t;
    Decisioni d(m.seme);
    t.estrai = [&] { return d.estrazione(); };
    t.CreaPartita(m.giocatori, m.rounds, m.bandiere);
    TabelloneDiProva board(t.modulo);
    board.rispondi = [&] { return d.risposta(); };
    std::vector<std::string> didascalie;
    board.alRiepilogo = [&] { didascalie.push_back(board.LabelRound.Caption); };
    Giocatore g(t, board, 50);
    g.scegli = [&] { return d.scelta(); };
    g.pesca = [&](const std::vector<std::int16_t>& aperte) { return d.pesca(aperte); };
    g.parti();
    t.p.app.showModal(board);

    const Esito visto = Leggi(*t.modulo.Gioco, board.riepiloghi - 1, board.domande);
    EXPECT_EQ(visto, atteso);
    EXPECT_TRUE(t.modulo.Gioco->FinePartita);
    EXPECT_EQ(board.topTen, 1);
    EXPECT_TRUE(board.closed());

    // What the board shows agrees with the players it shows.
    int segni = 0;
    for (Image* s : board.ImgBandiere)
        segni += s ? 1 : 0;
    int bandiere = 0;
    for (std::int16_t i = 1; i <= m.giocatori; ++i) {
        const Player& p = t.giocatore(i);
        bandiere += p.nFlags;
        EXPECT_EQ(board.LabelScore[i - 1].Caption.get(), std::to_string(p.Score)) << p.Nome;
        for (std::int16_t c = 1; c <= 5; ++c) {
            const Image& f = *board.ImgFacce[static_cast<std::size_t>(board.FaceImg(i, c))];
            EXPECT_EQ(f.Visible.get(), p.PosColonna(c) > 0) << p.Nome << " rope " << c;
            if (p.PosColonna(c) > 0 && p.PosColonna(c) < PosBandiera) {
                EXPECT_EQ(f.Top, t.modulo.Faccine->Top(p.PosColonna(c))) << p.Nome << c;
            }
        }
    }
    EXPECT_EQ(segni, std::min(bandiere, 20));
    EXPECT_GT(bandiere, 0) << "a match without a flag proves little: choose another seed";

    // One summary before each round and one at the end; the caption counts rounds or flags.
    if (m.rounds != 99) {
        EXPECT_EQ(atteso.giocati, m.rounds);
        EXPECT_EQ(didascalie.front(), "Round 1/" + std::to_string(m.rounds));
        EXPECT_EQ(didascalie.back(),
                  "Round " + std::to_string(m.rounds) + "/" + std::to_string(m.rounds));
    } else {
        const std::string obiettivo =
            m.bandiere == 1 ? "1 Bandiera" : std::to_string(m.bandiere) + " Bandiere";
        EXPECT_EQ(didascalie, std::vector<std::string>(didascalie.size(), obiettivo));
        // The match ended with the round in which somebody reached the target.
        EXPECT_LT(atteso.giocati, 99);
        EXPECT_TRUE(std::any_of(atteso.bandiere.begin(), atteso.bandiere.end(),
                                [&](std::int16_t n) { return n >= m.bandiere; }));
    }
}

INSTANTIATE_TEST_SUITE_P(Board, PartiteTest,
                         ::testing::Values(Partita{2, 6, 5, 11}, Partita{6, 4, 5, 23},
                                           Partita{2, 99, 2, 37}, Partita{6, 99, 1, 41},
                                           Partita{1, 9, 5, 53}),
                         [](const auto& info) {
                             const Partita& m = info.param;
                             return std::to_string(m.giocatori) + "giocatori" +
                                    (m.rounds == 99 ? std::to_string(m.bandiere) + "bandiere"
                                                    : std::to_string(m.rounds) + "rounds");
                         });

} // namespace
} // namespace quirzo::testing
