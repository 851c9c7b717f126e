// Where the summary's players stand, and its status line.
#include "results/PostiRiepilogo.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace quirzo {
namespace {

struct Posti {
    int giocatori;
    int primo;
    // primo is the first slot used.
    std::vector<int> left; // left edges of the used slots, from the first one
};

void PrintTo(const Posti& p, std::ostream* os) {
    *os << p.giocatori << " players";
}

class DisponiSlotTest : public ::testing::TestWithParam<Posti> {};

// Checks the starting slot, that the used slots fit inside SlotRiepilogo, and each player's left
// edge in ranking order.
TEST_P(DisponiSlotTest, UsedSlotsAreCentredAndFollowTheRankingFromTheLeft) {
    const Posti atteso = GetParam();
    const DisposizioneSlot d = DisponiSlot(atteso.giocatori);
    EXPECT_EQ(d.primo, atteso.primo);
    ASSERT_LE(d.primo + atteso.giocatori, SlotRiepilogo);
    for (int k = 0; k < atteso.giocatori; ++k)
        EXPECT_EQ(d.left[d.primo + k], atteso.left[k]) << "ranking place " << k + 1;
}

// Neighbouring slots are 2520 twips apart, e.g. 5160 - 2640. Even counts reuse positions of the
// six-player row: two players take 5160 and 7680 from slot 2, four take 2640 to 10200 from slot 1.
// Odd counts have their own centred positions, such as 6500 for one player.
INSTANTIATE_TEST_SUITE_P(DaUnoASei, DisponiSlotTest,
                         ::testing::Values(Posti{1, 0, {6500}}, Posti{2, 2, {5160, 7680}},
                                           Posti{3, 0, {3900, 6420, 8940}},
                                           Posti{4, 1, {2640, 5160, 7680, 10200}},
                                           Posti{5, 0, {1500, 4020, 6540, 9060, 11580}},
                                           Posti{6, 0, {120, 2640, 5160, 7680, 10200, 12720}}),
                         [](const auto& info) {
                             return std::to_string(info.param.giocatori) + "Giocatori";
                         });

// The canvas is 1024 pixels at 15 twips each, 15360 twips. The widest case, six players, ends at
// 12720 + 2505 = 15225 and starts at 120.
TEST(DisponiSlot, EveryUsedSlotStaysOnTheCanvas) {
    constexpr int CanvasTwips = 1024 * 15;
    constexpr int LarghezzaAvatar = 2505;
    for (int n = 1; n <= 6; ++n) {
        const DisposizioneSlot d = DisponiSlot(n);
        for (int k = 0; k < n; ++k) {
            EXPECT_GE(d.left[d.primo + k], 0) << n << " players";
            EXPECT_LE(d.left[d.primo + k] + LarghezzaAvatar, CanvasTwips) << n << " players";
        }
    }
}

struct Stato {
    // round is the current round, rounds the match length and bandiere the flag goal.
    std::int16_t round, rounds, bandiere;
    const char* riga;
};

void PrintTo(const Stato& s, std::ostream* os) {
    *os << '"' << s.riga << '"';
}

class RigaStatoTest : public ::testing::TestWithParam<Stato> {};

TEST_P(RigaStatoTest, SaysTheRoundOrTheFlagsThatEndTheMatch) {
    const Stato s = GetParam();
    EXPECT_EQ(RigaStato(s.round, s.rounds, s.bandiere), s.riga);
}

// With 99 rounds the line names the flag goal and ignores the round, even when it reaches 99.
// Otherwise it shows round/rounds.
INSTANTIATE_TEST_SUITE_P(Righe, RigaStatoTest,
                         ::testing::Values(Stato{1, 6, 5, "Round 1/6"}, Stato{3, 6, 5, "Round 3/6"},
                                           Stato{9, 9, 5, "Round 9/9"}, Stato{1, 3, 5, "Round 1/3"},
                                           // the plural stays with one flag, as the game says it
                                           Stato{1, 99, 1, "Conquista 1 Bandiere"},
                                           Stato{4, 99, 2, "Conquista 2 Bandiere"},
                                           Stato{99, 99, 3, "Conquista 3 Bandiere"}));

} // namespace
} // namespace quirzo
