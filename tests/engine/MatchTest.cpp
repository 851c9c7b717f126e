// Whole matches played through Cuore and Player with scripted draws and answers. The driver
// applies the rules of a turn the way the board's match loop does, without any screen.
#include "engine/Cuore.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

using quirzo::Cuore;
using quirzo::Player;

namespace {

// One turn: the draw outcome (6 is the Jolly), the rope picked when the draw becomes a free
// choice, and the answers: 'q' right then risk, 's' right then STOP, 'x' wrong or timed out.
struct TurnoScritto {
    std::int16_t estratto;
    std::int16_t scelta;
    std::string risposte;
};

struct Risultato {
    std::vector<std::int16_t> score;
    std::vector<std::int16_t> flags;
    std::vector<std::int16_t> classifica;
    std::int16_t roundGiocati;
};

class Partita {
public:
    Partita(std::int16_t giocatori, std::int16_t rounds, std::int16_t bandiere,
            std::deque<TurnoScritto> copione)
        : copione_(std::move(copione)), gioco_([this] { return prossimaEstrazione_; }) {
        gioco_.CreaPartita(giocatori, rounds, bandiere, 30);
        for (std::int16_t i = 1; i <= giocatori; ++i) {
            auto p = std::make_unique<Player>();
            p->CreaGiocatore("Giocatore " + std::to_string(i), i, std::to_string(i));
            gioco_.giocatore(i, std::move(p));
        }
    }

    Risultato gioca() {
        Risultato r{};
        gioco_.Round = 1;
        do {
            ++r.roundGiocati;
            do {
                turno();
            } while (gioco_.NextGiocatore());
        } while (gioco_.NextRound());
        EXPECT_TRUE(gioco_.FinePartita);
        EXPECT_TRUE(copione_.empty()) << copione_.size() << " scripted turns were not played";
        gioco_.Classifica();
        for (std::int16_t i = 1; i <= gioco_.NumGiocatori; ++i) {
            r.score.push_back(gioco_.giocatore(i)->Score);
            r.flags.push_back(gioco_.giocatore(i)->nFlags);
            r.classifica.push_back(gioco_.PosClassifica(i));
        }
        return r;
    }

private:
    void turno() {
        if (copione_.empty()) {
            ADD_FAILURE() << "the match asked for more turns than scripted";
            return;
        }
        const TurnoScritto t = copione_.front();
        copione_.pop_front();
        Player& p = *gioco_.ActivePlayer();

        prossimaEstrazione_ = (t.estratto - 0.5) / 6.0;
        const std::int16_t estratto = gioco_.EstraiColonna();
        if (estratto == gioco_.NumColonne + 1 || p.ColonnaIsWin(estratto)) {
            gioco_.Estratto = t.scelta;
            p.colonna(t.scelta);
        } else {
            p.colonna(estratto);
        }

        for (char risposta : t.risposte) {
            if (risposta == 'x') {
                p.Score = static_cast<std::int16_t>(p.Score - 1);
                p.WrongRisposta();
                return;
            }
            const std::int16_t raggiunta = p.AddTmpColonna();
            if (p.StartTurno) {
                p.StartTurno = false;
            } else {
                p.Score = static_cast<std::int16_t>(p.Score + gioco_.Punteggio(p.colonna()));
            }
            if (raggiunta == quirzo::PosBandiera) {
                ++p.nFlags;
                p.Score = static_cast<std::int16_t>(p.Score + gioco_.PuntiBandiera(p.colonna()));
                p.StartTurno = true;
                if (gioco_.rounds == 99 && bandiereDi(p) == gioco_.NumBandiere) {
                    gioco_.Round = gioco_.rounds;
                }
                --gioco_.Turno;
                return;
            }
            if (risposta == 's') {
                p.StopColonna();
                return;
            }
        }
        ADD_FAILURE() << "scripted turn \"" << t.risposte << "\" did not end";
    }

    std::int16_t bandiereDi(const Player& p) const {
        std::int16_t n = 0;
        for (std::int16_t c = 1; c <= gioco_.NumColonne; ++c)
            n += p.ColonnaIsWin(c) ? 1 : 0;
        return n;
    }

    std::deque<TurnoScritto> copione_;
    double prossimaEstrazione_ = 0;
    Cuore gioco_;
};

TEST(MatchTest, RoundsModeThreeRoundsTwoPlayers) {
    Partita partita(2, 3, 5,
                    {
                        // round 1
                        {3, 0, "qqs"},  // P1: 0 + 1 + 1, banks knot 3 of rope 3
                        {1, 0, "qx"},   // P2: 0 then -1
                                        // round 2
                        {6, 1, "qqqq"}, // P1 Jolly, rope 1: 0+3+3, flag with +3 +30
                        {1, 2, "x"},    // P1 again: rope 1 is won, so a free pick; -1
                        {2, 0, "s"},    // P2: banks knot 1, no points
                                        // round 3
                        {3, 0, "qs"},   // P1 climbs from knot 3: 0 + 1
                        {5, 0, "qqqq"}, // P2: 0+3+3, flag with +3 +30
                        {4, 0, "x"},    // P2 again: -1
                    });
    const Risultato r = partita.gioca();
    EXPECT_EQ(r.score, (std::vector<std::int16_t>{41, 37}));
    EXPECT_EQ(r.flags, (std::vector<std::int16_t>{1, 1}));
    EXPECT_EQ(r.classifica, (std::vector<std::int16_t>{1, 2}));
    EXPECT_EQ(r.roundGiocati, 3);
}

TEST(MatchTest, FlagModeEndsAfterTheRoundOfTheFirstConquest) {
    Partita partita(3, 99, 1,
                    {
                        {2, 0, "s"},    // P1 banks knot 1 of rope 2
                        {5, 0, "qqqq"}, // P2 takes flag 5: 0+3+3+3+30, target reached
                        {3, 0, "x"},    // P2's extra turn
                        {1, 0, "x"},    // P3 still plays the round
                    });
    const Risultato r = partita.gioca();
    EXPECT_EQ(r.score, (std::vector<std::int16_t>{0, 38, -1}));
    EXPECT_EQ(r.flags, (std::vector<std::int16_t>{0, 1, 0}));
    EXPECT_EQ(r.classifica, (std::vector<std::int16_t>{2, 1, 3}));
    EXPECT_EQ(r.roundGiocati, 1);
}

TEST(MatchTest, FlagModeTargetTwoCountsOnlyWonRopes) {
    Partita partita(2, 99, 2,
                    {
                        // round 1
                        {1, 0, "qqs"},  // P1: 0+3+3, banks the last knot of rope 1
                        {3, 0, "x"},    // P2: -1
                                        // round 2
                        {1, 0, "q"},    // P1: first answer from the last knot takes the flag: +30
                        {5, 0, "qqqq"}, // P1 extra turn: 0+3+3+3+30, second flag: last round
                        {6, 3, "x"},    // P1 extra turn after the second flag: -1
                        {2, 0, "x"},    // P2 ends the round: -2
                    });
    const Risultato r = partita.gioca();
    EXPECT_EQ(r.score, (std::vector<std::int16_t>{74, -2}));
    EXPECT_EQ(r.flags, (std::vector<std::int16_t>{2, 0}));
    EXPECT_EQ(r.classifica, (std::vector<std::int16_t>{1, 2}));
    EXPECT_EQ(r.roundGiocati, 2);
}

} // namespace
