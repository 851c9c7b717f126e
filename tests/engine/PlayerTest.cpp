#include "engine/Player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using quirzo::Player;

namespace {

// One step of a turn on the player's current rope.
enum class Azione { Giusta, Stop, Sbagliata };

struct Passo {
    Azione azione;
    std::int16_t atteso;
};

struct Scalata {
    std::string nome;
    std::int16_t corda;
    std::int16_t bancato; // banked position before the turn
    std::vector<Passo> passi;
    std::int16_t bancatoFinale;
};

void PrintTo(const Scalata& c, std::ostream* os) {
    *os << c.nome;
}

class ScalataTest : public testing::TestWithParam<Scalata> {};

TEST_P(ScalataTest, EachStepReturnsTheExpectedPosition) {
    const Scalata& s = GetParam();
    Player p;
    p.CreaGiocatore("Anna", 1, "3");
    p.Matrice(s.corda, 0, s.bancato);
    p.colonna(s.corda);
    for (std::size_t i = 0; i < s.passi.size(); ++i) {
        const Passo& passo = s.passi[i];
        std::int16_t got = 0;
        switch (passo.azione) {
        case Azione::Giusta:
            got = p.AddTmpColonna();
            break;
        case Azione::Stop:
            got = p.StopColonna();
            break;
        case Azione::Sbagliata:
            got = p.WrongRisposta();
            break;
        }
        EXPECT_EQ(got, passo.atteso) << "step " << i;
    }
    EXPECT_EQ(p.PosColonna(s.corda), s.bancatoFinale);
    EXPECT_EQ(p.ColonnaIsWin(s.corda), s.bancatoFinale == quirzo::PosBandiera);
}

using A = Azione;
INSTANTIATE_TEST_SUITE_P(
    Corde, ScalataTest,
    testing::Values(
        Scalata{"CentreRopeSevenKnotsThenFlag",
                3,
                0,
                {{A::Giusta, 1},
                 {A::Giusta, 2},
                 {A::Giusta, 3},
                 {A::Giusta, 4},
                 {A::Giusta, 5},
                 {A::Giusta, 6},
                 {A::Giusta, 7},
                 {A::Giusta, 100}},
                100},
        Scalata{"BankedOnLastKnotTakesFlagAtOnce", 1, 3, {{A::Giusta, 100}}, 100},
        Scalata{"ClimbContinuesFromBankedKnot", 1, 2, {{A::Giusta, 3}, {A::Giusta, 100}}, 100},
        Scalata{"StopBanksTheReachedKnot", 2, 0, {{A::Giusta, 1}, {A::Giusta, 2}, {A::Stop, 2}}, 2},
        Scalata{"WrongAnswerKeepsBankedKnot", 2, 2, {{A::Giusta, 3}, {A::Sbagliata, 2}}, 2},
        Scalata{"WrongAnswerThenClimbRestartsFromBank",
                4,
                1,
                {{A::Giusta, 2}, {A::Giusta, 3}, {A::Sbagliata, 1}, {A::Giusta, 2}, {A::Stop, 2}},
                2},
        Scalata{"ConqueredFlagStaysConquered",
                5,
                100,
                {{A::Giusta, 100}, {A::Stop, 100}, {A::Sbagliata, 100}},
                100}),
    [](const auto& info) { return info.param.nome; });

TEST(PlayerTest, CreaGiocatoreSetsEveryMemberAndKeepsProgress) {
    Player p;
    p.Matrice(2, 0, 4);
    p.Risposta = 1;
    p.CreaGiocatore("Luca D'Amico", 2, "7");
    EXPECT_EQ(p.Nome, "Luca D'Amico");
    EXPECT_EQ(p.Avatar, "7");
    EXPECT_EQ(p.Turno, 2);
    EXPECT_EQ(p.Score, 0);
    EXPECT_TRUE(p.StartTurno);
    EXPECT_EQ(p.nFlags, 0);
    EXPECT_EQ(p.colonna(), 0);
    EXPECT_EQ(p.Risposta, 1) << "Risposta is not touched";
    EXPECT_EQ(p.PosColonna(2), 4) << "the progress table is not touched";
}

TEST(PlayerTest, FreshPlayerStartsAtTheFootOfEveryRope) {
    Player p;
    p.CreaGiocatore("Anna", 2, "1");
    EXPECT_EQ(p.Risposta, -1);
    for (std::int16_t c = 0; c <= 6; ++c) {
        EXPECT_EQ(p.PosColonna(c), 0) << c;
        EXPECT_FALSE(p.ColonnaIsWin(c)) << c;
    }
    EXPECT_EQ(p.AddTmpColonna(), 0) << "no rope chosen";
    EXPECT_EQ(p.StopColonna(), 0) << "no rope chosen";
    EXPECT_EQ(p.PosTmpColonna(), 0);
}

TEST(PlayerTest, RopeOutsideOneToFiveIsIgnored) {
    Player p;
    p.colonna(2);
    for (std::int16_t bad : {0, 6, -1, 7, 100}) {
        p.colonna(bad);
        EXPECT_EQ(p.colonna(), 2) << bad;
    }
}

TEST(PlayerTest, JollyOutcomeIsNeverAWonRope) {
    Player p;
    for (std::int16_t c = 1; c <= 5; ++c) {
        p.colonna(c);
        while (p.AddTmpColonna() != quirzo::PosBandiera) {
        }
    }
    EXPECT_FALSE(p.ColonnaIsWin(6));
    for (std::int16_t c = 1; c <= 5; ++c)
        EXPECT_TRUE(p.ColonnaIsWin(c)) << c;
}

TEST(PlayerTest, NegativeTemporaryPositionReadsAsZero) {
    Player p;
    p.colonna(3);
    p.Matrice(3, 1, -5);
    EXPECT_EQ(p.PosTmpColonna(), 0);
    EXPECT_EQ(p.AddTmpColonna(), 1) << "a negative cell counts as no climb in progress";
}

TEST(PlayerTest, ProgressTableOutsideItsBoundsIsAbsorbed) {
    Player p;
    p.Matrice(7, 0, 9);
    p.Matrice(1, 4, 9);
    p.Matrice(-1, 0, 9);
    EXPECT_EQ(p.Matrice(7, 0), 0);
    EXPECT_EQ(p.Matrice(1, 4), 0);
    EXPECT_EQ(p.PosColonna(-1), 0);
    EXPECT_FALSE(p.ColonnaIsWin(42));
    p.Matrice(6, 3, 9);
    EXPECT_EQ(p.Matrice(6, 3), 9);
}

TEST(PlayerTest, KnotsPerRope) {
    const std::vector<std::pair<std::int16_t, std::int16_t>> casi{{0, 0}, {1, 3}, {2, 5}, {3, 7},
                                                                  {4, 5}, {5, 3}, {6, 0}, {-1, 0}};
    for (auto [corda, nodi] : casi)
        EXPECT_EQ(quirzo::NodiCorda(corda), nodi) << corda;
}

} // namespace
