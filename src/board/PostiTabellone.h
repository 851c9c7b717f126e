#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quirzo {

class Player;

/// Slot of player @p giocatore's face on rope @p colonna in the board's face table: 0 for a
/// player outside 1..@p NumGiocatori, -1 for a rope outside 1..@p NumColonne, otherwise
/// (giocatore - 1) x NumColonne + colonna.
std::int16_t IndiceFaccia(std::int16_t giocatore, std::int16_t colonna, std::int16_t NumGiocatori,
                          std::int16_t NumColonne);

/// A face already on the rope, as the board shows it (twips).
struct FacciaSullaCorda {
    bool Visible = false;
    int Left = 0;
    int Top = 0;
};

/// How far left of its main place the second face of a rope position stands, in twips.
inline constexpr int ScartoSecondaFaccia = 1250;

/// Left edge for a face put at (@p X, @p Y) on a rope where the other players' faces stand
/// as @p altre (in player order, the player's own face left out): @p X when the main place is
/// free, X - 1250 when another face holds it, nothing when both places are taken.
std::optional<int> PostoFaccia(int X, int Y, std::span<const FacciaSullaCorda> altre);

/// Face position just above the top node of rope @p colonna, where a face goes once its
/// player conquers that rope's flag: 4, 6, 8, 6, 4 for ropes 1 to 5.
std::int16_t PosFacciaBandiera(std::int16_t colonna);

/// Top-left corner, in twips, of a flag marker.
struct PostoBandierina {
    int Left = 0;
    int Top = 0;
    bool operator==(const PostoBandierina&) const = default;
};

/// Where the marker goes when a player now holds @p nBandiere flags: the markers line up to
/// the right of the player's scoreboard avatar (at @p avatarLeft, @p avatarTop), 400 twips
/// apart, the first at avatar Left + 800, and 150 twips lower than the avatar.
PostoBandierina PostoSegnaBandiera(int avatarLeft, int avatarTop, int nBandiere);

/// Ropes 1 to @p NumColonne whose flag @p giocatore has conquered.
std::int16_t BandiereConquistate(const Player& giocatore, std::int16_t NumColonne);

/// The board's round caption: "Round 2/6" in a match by rounds; "1 Bandiera" or
/// "3 Bandiere" (the flag target) in a match for flags (@p rounds 99).
std::string DidascaliaRound(std::int16_t rounds, std::int16_t Round, std::int16_t NumBandiere);

} // namespace quirzo
