#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quirzo {

/// The summary has six player slots, 0 to 5 from left to right, designed 2520 twips apart.
inline constexpr int SlotRiepilogo = 6;
inline constexpr int PassoSlot = 2520;

/// Designed left edge, in twips, of slot @p slot.
constexpr int LeftSlotProgettato(int slot) {
    return 120 + PassoSlot * slot;
}

/// Where the players of the summary stand: the slot of ranking place 1 (the next places
/// follow to its right) and the left edge, in twips, of every slot.
struct DisposizioneSlot {
    int primo = 0;
    std::array<int, SlotRiepilogo> left{};
};

/// The used slots are centred on the screen. An odd count moves the slots from slot 0 on
/// (slot 0 at 6500, 3900 or 1500 twips for 1, 3 or 5 players); an even count keeps the
/// designed slots and starts further in (slot 2, 1 or 0 for 2, 4 or 6 players).
/// @pre 1 <= @p numGiocatori <= 6
DisposizioneSlot DisponiSlot(int numGiocatori);

/// The status line at the start of a round: "Round 3/6", or for a match played for flags
/// (`rounds` 99) the flags that end it, "Conquista 2 Bandiere".
std::string RigaStato(std::int16_t round, std::int16_t rounds, std::int16_t numBandiere);

/// The status line blinks at the start of the last round of a match.
constexpr bool UltimoRound(std::int16_t round, std::int16_t rounds) {
    return round == rounds;
}

} // namespace quirzo
