// Where faces and flag markers go on the board, and the round caption.
#include "board/PostiTabellone.h"
#include "board/AdattaTesto.h"

#include "engine/Player.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using quirzo::FacciaSullaCorda;

TEST(PostiTabelloneTest, FaceSlots) {
    struct Caso {
        std::int16_t giocatore, colonna, giocatori, atteso;
    };
    const std::vector<Caso> casi{
        {1, 1, 6, 1},  {2, 5, 6, 10}, {6, 5, 6, 30},  {3, 2, 3, 12}, // inside
        {0, 1, 6, 0},  {7, 1, 6, 0},  {4, 1, 3, 0},   {-1, 1, 6, 0}, // no such player
        {1, 0, 6, -1}, {1, 6, 6, -1}, {2, -3, 6, -1},                // no such rope
        {0, 0, 6, 0},                                                // the player is asked first
    };
    for (const Caso& c : casi)
        EXPECT_EQ(quirzo::IndiceFaccia(c.giocatore, c.colonna, c.giocatori, 5), c.atteso)
            << "player " << c.giocatore << " rope " << c.colonna << " of " << c.giocatori;
}

TEST(PostiTabelloneTest, TwoFacesPerPlaceAndNoThird) {
    constexpr int X = 7890;
    constexpr int Y = 5400;
    constexpr int S = X - 1250;
    struct Caso {
        const char* cosa;
        std::vector<FacciaSullaCorda> altre;
        std::optional<int> atteso;
    };
    const std::vector<Caso> casi{
        {"nobody there", {}, X},
        {"one on the main place", {{true, X, Y}}, S},
        {"main and second taken", {{true, X, Y}, {true, S, Y}}, std::nullopt},
        {"second taken, found first", {{true, S, Y}, {true, X, Y}}, std::nullopt},
        {"only the second taken", {{true, S, Y}}, X},
        {"a hidden face does not count", {{false, X, Y}, {true, S, Y}}, X},
        {"a hidden face on the second place", {{true, X, Y}, {false, S, Y}}, S},
        {"faces a node higher", {{true, X, Y - 900}, {true, S, Y - 900}}, X},
        {"three others, two here", {{true, X, Y - 900}, {true, X, Y}, {true, S, Y}}, std::nullopt},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(quirzo::PostoFaccia(X, Y, c.altre), c.atteso) << c.cosa;
}

TEST(PostiTabelloneTest, FaceOfAFlagGoesJustAboveTheTopNode) {
    const std::vector<std::int16_t> attesi{0, 4, 6, 8, 6, 4};
    for (std::int16_t c = 1; c <= 5; ++c)
        EXPECT_EQ(quirzo::PosFacciaBandiera(c), attesi[c]) << "rope " << c;
}

TEST(PostiTabelloneTest, MarkersLineUpRightOfTheAvatar) {
    struct Caso {
        int n;
        quirzo::PostoBandierina atteso;
    };
    // The avatar of the player with turn 3 stands at 600, 360 + 720 x 2.
    const std::vector<Caso> casi{
        {1, {1400, 1950}}, {2, {1800, 1950}}, {3, {2200, 1950}}, {5, {3000, 1950}}};
    for (const Caso& c : casi)
        EXPECT_EQ(quirzo::PostoSegnaBandiera(600, 1800, c.n), c.atteso) << c.n << " flags";
}

TEST(PostiTabelloneTest, CountsOnlyConqueredRopes) {
    quirzo::Player p;
    p.Matrice(2, 0, 100);
    p.Matrice(3, 0, 7); // the top node, not the flag
    p.Matrice(5, 0, 100);
    p.Matrice(6, 0, 100); // the Jolly is no rope
    EXPECT_EQ(quirzo::BandiereConquistate(p, 5), 2);
}

TEST(PostiTabelloneTest, RoundCaptions) {
    struct Caso {
        std::int16_t rounds, round, bandiere;
        const char* atteso;
    };
    const std::vector<Caso> casi{
        {6, 1, 5, "Round 1/6"},   {6, 6, 5, "Round 6/6"},   {3, 2, 5, "Round 2/3"},
        {9, 9, 5, "Round 9/9"},   {99, 1, 1, "1 Bandiera"}, {99, 4, 2, "2 Bandiere"},
        {99, 7, 3, "3 Bandiere"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(quirzo::DidascaliaRound(c.rounds, c.round, c.bandiere), c.atteso);
}

} // namespace

namespace {

TEST(AdattaTestoTest, ShrinksOnlyWhatDoesNotFit) {
    // A text 5 pixels wide per pixel of height: 96 px (72 points) make 480 pixels.
    const auto larghezza = [](int px) { return 5 * px; };
    struct Caso {
        double punti;
        int box;
        double attesi;
    };
    const std::vector<Caso> casi{
        {72, 480, 72},    // fits exactly
        {72, 1000, 72},   // room to spare: never grows
        {72, 479, 71.25}, // one pixel too wide: 95 px
        {72, 300, 45},    // 60 px
        {15.75, 100, 15}, // 21 px designed, 20 px fit
        {72, 3, 0.75},    // nothing fits: the smallest size
    };
    for (const Caso& c : casi)
        EXPECT_DOUBLE_EQ(quirzo::PuntiCheStanno(c.punti, c.box, larghezza), c.attesi)
            << c.punti << " pt in " << c.box << " px";
}

} // namespace
