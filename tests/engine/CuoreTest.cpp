/*
 * Unit tests of `Cuore`, the engine state behind a match. They cover how `CreaPartita` applies or
 * absorbs settings, the player slots, the fixed values of each rope, turn and round advance, the
 * ranking order and the rope draw. `Cuore` takes a function returning a number in [0, 1); passing
 * one that returns 0.0 makes the draws fixed, and one test feeds it from a `ReseededRandom` to
 * check the spread of draws.
 */
#include "engine/Cuore.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using quirzo::Cuore;
using quirzo::Player;

namespace {

struct CasoPartita {
    const char* nome;
    std::int16_t nPlayers, nRounds, nbandiere, tempo;
    std::int16_t giocatori, rounds, bandiere, timeRisposta;
};

void PrintTo(const CasoPartita& c, std::ostream* os) {
    *os << c.nome;
}

class CreaPartitaTest : public testing::TestWithParam<CasoPartita> {};

// From the table: 7 or -1 players give 1, while 0 or 100 rounds give 0 and 99 is kept. Flags 0, 4
// and -2 give 5, while 2 and 3 are kept. Times of 5 and -30 give 10, while 10 and 11 are kept.
// Round, turn, draw and each player's name and turn start afresh whatever the input.
TEST_P(CreaPartitaTest, AppliesOrAbsorbsEachSetting) {
    const CasoPartita& c = GetParam();
    Cuore gioco([] { return 0.0; });
    gioco.CreaPartita(c.nPlayers, c.nRounds, c.nbandiere, c.tempo);
    EXPECT_EQ(gioco.NumGiocatori, c.giocatori);
    EXPECT_EQ(gioco.rounds, c.rounds);
    EXPECT_EQ(gioco.NumBandiere, c.bandiere);
    EXPECT_EQ(gioco.TimeRisposta, c.timeRisposta);
    EXPECT_EQ(gioco.NumColonne, 5);
    EXPECT_EQ(gioco.Round, 1);
    EXPECT_EQ(gioco.Turno, 1);
    EXPECT_EQ(gioco.Estratto, 0);
    EXPECT_FALSE(gioco.FinePartita);
    for (std::int16_t i = 1; i <= gioco.NumGiocatori; ++i) {
        ASSERT_NE(gioco.giocatore(i), nullptr);
        EXPECT_EQ(gioco.giocatore(i)->Nome, "Giocatore " + std::to_string(i));
        EXPECT_EQ(gioco.giocatore(i)->Turno, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Impostazioni, CreaPartitaTest,
    testing::Values(CasoPartita{"ThreePlayersSixRounds", 3, 6, 5, 30, 3, 6, 5, 30},
                    CasoPartita{"OutOfRangeOnFreshObject", 7, 0, 0, 5, 1, 0, 5, 10},
                    CasoPartita{"FlagMode", 2, 99, 2, 30, 2, 99, 2, 30},
                    CasoPartita{"TenSecondsBecomesTen", 6, 3, 4, 10, 6, 3, 5, 10},
                    CasoPartita{"ElevenSecondsKept", 6, 100, 3, 11, 6, 0, 3, 11},
                    CasoPartita{"NegativeValues", -1, -6, -2, -30, 1, 0, 5, 10}),
    [](const auto& info) { return info.param.nome; });

// On a fresh object 0 rounds gives 0, but here the 0 players and 0 rounds keep the 4 and 9 of the
// earlier match, while `Round` and the players are reset.
TEST(CuoreTest, ASecondMatchKeepsOldSettingsWhereNewOnesAreOutOfRange) {
    Cuore gioco([] { return 0.0; });
    gioco.CreaPartita(4, 9, 5, 30);
    gioco.giocatore(2)->Score = 12;
    gioco.Round = 5;
    gioco.CreaPartita(0, 0, 5, 30);
    EXPECT_EQ(gioco.NumGiocatori, 4);
    EXPECT_EQ(gioco.rounds, 9);
    EXPECT_EQ(gioco.Round, 1);
    EXPECT_EQ(gioco.giocatore(2)->Score, 0) << "players are replaced";
}

// Slot 0, negative slots and slots past the player count read as null, and a store into slot 4 of
// a three-player match has no effect.
TEST(CuoreTest, PlayerSlotsOutsideTheMatchGiveNoPlayerAndIgnoreStores) {
    Cuore gioco([] { return 0.0; });
    gioco.CreaPartita(3, 6, 5, 30);
    EXPECT_EQ(gioco.giocatore(0), nullptr);
    EXPECT_EQ(gioco.giocatore(4), nullptr);
    EXPECT_EQ(gioco.giocatore(-1), nullptr);

    auto stray = std::make_unique<Player>();
    stray->Nome = "Intruso";
    gioco.giocatore(4, std::move(stray));
    EXPECT_EQ(gioco.giocatore(4), nullptr);

    auto p = std::make_unique<Player>();
    p->CreaGiocatore("Marta", 3, "5");
    gioco.giocatore(3, std::move(p));
    EXPECT_EQ(gioco.giocatore(3)->Nome, "Marta");
}

// The ropes are symmetric around the middle one: ropes 1 and 5 give 4 answers, 3 points and 30,
// rope 3 gives 2, 1 and 10, and anything outside 1 to 5 gives zeros. The flag value is ten times
// the points in every row.
TEST(CuoreTest, RopeValues) {
    Cuore gioco;
    struct Valori {
        std::int16_t corda, risposte, punti, bandiera;
    };
    const std::vector<Valori> casi{{0, 0, 0, 0},  {1, 4, 3, 30}, {2, 3, 2, 20}, {3, 2, 1, 10},
                                   {4, 3, 2, 20}, {5, 4, 3, 30}, {6, 0, 0, 0},  {-3, 0, 0, 0}};
    for (const auto& v : casi) {
        EXPECT_EQ(gioco.nAnswers(v.corda), v.risposte) << v.corda;
        EXPECT_EQ(gioco.Punteggio(v.corda), v.punti) << v.corda;
        EXPECT_EQ(gioco.PuntiBandiera(v.corda), v.bandiera) << v.corda;
    }
}

// Players named G1 to Gn replace the defaults, each built with its index as the second argument
// and as text in the third.
Cuore partitaConTurni(std::int16_t giocatori) {
    Cuore gioco([] { return 0.0; });
    gioco.CreaPartita(giocatori, 6, 5, 30);
    for (std::int16_t i = 1; i <= giocatori; ++i) {
        auto p = std::make_unique<Player>();
        // Appended rather than "G" + ...: GCC 12 at -O3 warns falsely (-Wrestrict) about that.
        p->CreaGiocatore(std::string("G").append(std::to_string(i)), i, std::to_string(i));
        gioco.giocatore(i, std::move(p));
    }
    return gioco;
}

// `NextGiocatore` returns true when it moves to the next turn and false when it wraps from the
// last turn back to 1.
TEST(CuoreTest, TurnAdvanceWrapsAfterTheLastPlayer) {
    Cuore gioco = partitaConTurni(3);
    EXPECT_EQ(gioco.GiocatoreAttivo(), 1);
    EXPECT_TRUE(gioco.NextGiocatore());
    EXPECT_EQ(gioco.Turno, 2);
    EXPECT_EQ(gioco.ActivePlayer()->Nome, "G2");
    gioco.Turno = 3;
    EXPECT_FALSE(gioco.NextGiocatore());
    EXPECT_EQ(gioco.Turno, 1);
}

// A `Turno` that no player holds, here 4, gives slot 0 and a null active player.
TEST(CuoreTest, ActivePlayerIsFoundByTurnNotBySlot) {
    Cuore gioco = partitaConTurni(3);
    gioco.giocatore(1)->Turno = 3;
    gioco.giocatore(3)->Turno = 1;
    gioco.Turno = 1;
    EXPECT_EQ(gioco.GiocatoreAttivo(), 3);
    EXPECT_EQ(gioco.ActivePlayer()->Nome, "G3");
    gioco.Turno = 4;
    EXPECT_EQ(gioco.GiocatoreAttivo(), 0);
    EXPECT_EQ(gioco.ActivePlayer(), nullptr);
}

// From round 5 of 6 the round advances, turns restart at 1 and every `StartTurno` is set again.
// From round 6 it returns false, sets `FinePartita` and leaves `Round` and `Turno` as they were.
TEST(CuoreTest, RoundAdvanceStartsFreshTurnsOrEndsTheMatch) {
    Cuore gioco = partitaConTurni(3);
    gioco.Round = 5;
    gioco.Turno = 3;
    for (std::int16_t i = 1; i <= 3; ++i)
        gioco.giocatore(i)->StartTurno = false;
    EXPECT_TRUE(gioco.NextRound());
    EXPECT_EQ(gioco.Round, 6);
    EXPECT_EQ(gioco.Turno, 1);
    for (std::int16_t i = 1; i <= 3; ++i)
        EXPECT_TRUE(gioco.giocatore(i)->StartTurno) << i;
    EXPECT_FALSE(gioco.FinePartita);

    gioco.Turno = 2;
    EXPECT_FALSE(gioco.NextRound());
    EXPECT_TRUE(gioco.FinePartita);
    EXPECT_EQ(gioco.Round, 6);
    EXPECT_EQ(gioco.Turno, 2);
}

struct CasoClassifica {
    const char* nome;
    std::vector<std::int16_t> punteggi;
    std::vector<std::int16_t> ordine;
};

void PrintTo(const CasoClassifica& c, std::ostream* os) {
    *os << c.nome;
}

class ClassificaTest : public testing::TestWithParam<CasoClassifica> {};

// `PosClassifica(pos)` gives the slot ranked at place `pos`. With scores {2, 1, 2, 3} the expected
// order is 4, 3, 1, 2, so slot 3 comes before slot 1 although both scored 2.
TEST_P(ClassificaTest, RanksByDescendingScoreWithTheExchangeSortTieOrder) {
    const CasoClassifica& c = GetParam();
    const auto n = static_cast<std::int16_t>(c.punteggi.size());
    Cuore gioco = partitaConTurni(n);
    for (std::int16_t i = 1; i <= n; ++i)
        gioco.giocatore(i)->Score = c.punteggi[i - 1];
    EXPECT_TRUE(gioco.Classifica());
    std::vector<std::int16_t> ordine;
    for (std::int16_t pos = 1; pos <= n; ++pos)
        ordine.push_back(gioco.PosClassifica(pos));
    EXPECT_EQ(ordine, c.ordine);
}

INSTANTIATE_TEST_SUITE_P(
    Classifiche, ClassificaTest,
    testing::Values(CasoClassifica{"TieMovedByEarlierExchange", {2, 1, 2, 3}, {4, 3, 1, 2}},
                    CasoClassifica{"TieAfterLowerFirst", {0, 5, 5}, {2, 3, 1}},
                    CasoClassifica{"Alone", {-4}, {1}},
                    CasoClassifica{"AllEqualKeepOrder", {7, 7, 7, 7}, {1, 2, 3, 4}},
                    CasoClassifica{"NegativeScores", {-3, 0, -1, 2, -3, 1}, {4, 6, 2, 3, 5, 1}},
                    CasoClassifica{"AlreadyDescending", {9, 8, 7, 6, 5, 4}, {1, 2, 3, 4, 5, 6}}),
    [](const auto& info) { return info.param.nome; });

// Places 8, -1 and 0 all give 0.
TEST(CuoreTest, RankingPlacesOutsideZeroToSevenGiveZeroAndOldSlotsStay) {
    Cuore gioco = partitaConTurni(4);
    for (std::int16_t i = 1; i <= 4; ++i)
        gioco.giocatore(i)->Score = i;
    gioco.Classifica();
    EXPECT_EQ(gioco.PosClassifica(4), 1);
    EXPECT_EQ(gioco.PosClassifica(8), 0);
    EXPECT_EQ(gioco.PosClassifica(-1), 0);
    EXPECT_EQ(gioco.PosClassifica(0), 0);

    // A smaller match leaves the places beyond its players as the earlier ranking left them.
    gioco.CreaPartita(2, 6, 5, 30);
    gioco.giocatore(2)->Score = 1;
    gioco.Classifica();
    // The new match ranks slot 2 (score 1) over slot 1. Places 3 and 4 keep slots 2 and 1 from the
    // earlier ranking of scores 1 to 4, which was 4, 3, 2, 1.
    EXPECT_EQ(gioco.PosClassifica(1), 2);
    EXPECT_EQ(gioco.PosClassifica(2), 1);
    EXPECT_EQ(gioco.PosClassifica(3), 2);
    EXPECT_EQ(gioco.PosClassifica(4), 1);
}

// Each r in the table maps to 1 + floor(6r): 0.1666 gives 1, just over 1/6 gives 2, 0.5 gives 4,
// 0.8333 gives 5 and 0.84 gives 6. `Estratto` keeps the same value.
TEST(RopeDrawTest, MapsTheUnitIntervalOntoSixOutcomes) {
    const std::vector<std::pair<double, std::int16_t>> casi{
        {0.0, 1},    {0.1666, 1}, {1.0 / 6.0 + 1e-9, 2}, {0.5, 4},
        {0.8333, 5}, {0.84, 6},   {0.999999999, 6}};
    for (auto [r, atteso] : casi) {
        Cuore gioco([r] { return r; });
        gioco.CreaPartita(1, 6, 5, 30);
        EXPECT_EQ(gioco.EstraiColonna(), atteso) << r;
        EXPECT_EQ(gioco.Estratto, atteso) << r;
    }
}

// 60000 draws give an expected 10000 per outcome. The bound 20.5 is the chi-square limit stated in
// the message.
TEST(RopeDrawTest, TimeSeededDrawsAreUniformOverSixOutcomes) {
    // A microsecond between draws, as when turns follow each other quickly.
    double tempo = 36000.0;
    // `std::ref` hands `Cuore` a wrapper around this very object, so its reseeding state carries
    // over from draw to draw.
    quirzo::ReseededRandom random([&tempo] { return tempo += 1e-6; });
    Cuore gioco(std::ref(random));
    gioco.CreaPartita(1, 6, 5, 30);
    constexpr int Estrazioni = 60000;
    // Counts are indexed directly by outcome, so index 0 stays unused; the asserts above keep each
    // index within 1 to 6.
    std::array<int, 8> conteggi{};
    for (int i = 0; i < Estrazioni; ++i) {
        const std::int16_t e = gioco.EstraiColonna();
        ASSERT_GE(e, 1);
        ASSERT_LE(e, 6);
        ++conteggi[e];
    }
    double chi2 = 0;
    const double atteso = Estrazioni / 6.0;
    for (int e = 1; e <= 6; ++e)
        chi2 += (conteggi[e] - atteso) * (conteggi[e] - atteso) / atteso;
    EXPECT_LT(chi2, 20.5) << "chi-square with 5 degrees of freedom, p = 0.001";
}

} // namespace
