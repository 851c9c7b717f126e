#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quirzo {

/// Nodes below the flag of a rope: 3, 5, 7, 5, 3 for ropes 1 to 5, 0 for any other value.
std::int16_t NodiCorda(std::int16_t colonna);

/// Position that stands for a conquered flag.
inline constexpr std::int16_t PosBandiera = 100;

/// One participant of a match, with the climbing rules of the five ropes.
///
/// Each rope has a banked position (kept for the rest of the match once STOP is pressed) and a
/// temporary one reached during the current turn (wiped by a wrong answer). Positions: 0 at the
/// foot, 1..NodiCorda for the nodes, 100 for a conquered flag. The turn controller calls the
/// rules and adds the points itself.
class Player {
public:
    std::string Nome;
    std::int16_t Turno = 0;     ///< place in the turn order, 1 to 6
    std::int16_t Score = 0;     ///< may be negative
    std::string Avatar;         ///< avatar number 1 to 12, as text
    bool StartTurno = false;    ///< no right answer yet in this turn; the next turn draws a rope
    std::int16_t Risposta = -1; ///< latest question: -1 none, 1 right, 0 wrong or out of time
    std::int16_t nFlags = 0;

    /// Makes a fresh player; `Risposta` and the rope progress are left as they are.
    void CreaGiocatore(const std::string& Name, std::int16_t Turn, const std::string& Immagine);

    /// One cell of the 7 x 4 progress table: (rope, 0) banked, (rope, 1) temporary.
    /// Reads outside 0..6 x 0..3 give 0 and writes there are ignored.
    std::int16_t Matrice(std::int16_t i, std::int16_t j) const;
    void Matrice(std::int16_t i, std::int16_t j, std::int16_t X);

    /// Banked position on rope `Col` (0 outside 0..6).
    std::int16_t PosColonna(std::int16_t Col) const;
    /// Temporary position on the current rope; values below 1 read as 0.
    std::int16_t PosTmpColonna() const;
    /// The flag of rope `Col` is conquered (false for the Jolly outcome 6 and outside 0..6).
    bool ColonnaIsWin(std::int16_t Col) const;

    /// The rope of the current turn: 0 before any choice, then 1 to 5.
    std::int16_t colonna() const { return colonna_; }
    /// Accepted for 1 to 5 only; any other value leaves the rope unchanged.
    void colonna(std::int16_t value);

    /// A right answer on the current rope: returns the new temporary position (1..N, or 100
    /// when this answer conquers the flag), or 0 when no rope is chosen.
    std::int16_t AddTmpColonna();
    /// STOP: banks the temporary position; returns the banked one (0 with no rope chosen).
    std::int16_t StopColonna();
    /// A wrong or timed-out answer: clears the temporary position; returns the banked one.
    std::int16_t WrongRisposta();

private:
    static bool inTable(std::int16_t i, std::int16_t j);

    std::array<std::array<std::int16_t, 4>, 7> cells_{};
    std::int16_t colonna_ = 0;
};

} // namespace quirzo
