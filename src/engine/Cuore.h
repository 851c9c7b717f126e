#pragma once

#include "engine/Player.h"
#include "support/ReseededRandom.h"

#include <array>
#include <cstdint>
#include <memory>

namespace quirzo {

/// The match: settings, the players' table, turn and round, the rope draw, what ropes and flags
/// are worth, and the ranking. Knows nothing of screens.
///
/// Ropes 1..5 are worth (answers, points, flag points) 4/3/30, 3/2/20, 2/1/10, 3/2/20, 4/3/30.
/// A match by rounds has `rounds` 3..9 and `NumBandiere` 5; a match for flags has `rounds` 99
/// and `NumBandiere` 1..3.
class Cuore {
public:
    /// The rope draw re-seeds from the time of day before every draw.
    Cuore();
    /// @p random gives uniform numbers in [0, 1) for the rope draw.
    explicit Cuore(RandomSource random);

    std::int16_t NumGiocatori = 1; ///< 1 to 6
    std::int16_t NumColonne = 0;   ///< 5 once a match is created
    std::int16_t rounds = 0;       ///< 1 to 99; 99 is the flag mode
    std::int16_t Round = 0;        ///< round being played, from 1
    std::int16_t Turno = 0;        ///< turn place of the active player, 1 to NumGiocatori
    std::int16_t TimeRisposta = 0; ///< seconds per answer, at least 10
    std::int16_t Estratto = 0;     ///< latest draw: 1..5 a rope, 6 the Jolly (or the rope picked)
    bool FinePartita = false;
    std::int16_t NumBandiere = 5; ///< flag target 1..3 in the flag mode, else 5

    /// Starts a match. Out-of-range values are absorbed: players outside 1..6 and rounds outside
    /// 1..99 leave the old value, a flag target outside 1..3 becomes 5, an answer time of 10 s
    /// or less becomes 10. Creates players "Giocatore 1" .. "Giocatore n".
    void CreaPartita(std::int16_t nPlayers, std::int16_t nRounds, std::int16_t nbandiere,
                     std::int16_t TempoRisposta);

    /// The player in slot @p Index, or nullptr outside 1..NumGiocatori.
    Player* giocatore(std::int16_t Index) const;
    /// Stores @p Pl in slot @p Index (releasing the old one); ignored outside 1..NumGiocatori.
    void giocatore(std::int16_t Index, std::unique_ptr<Player> Pl);

    /// Answers offered by rope @p colonna: 4, 3, 2, 3, 4; 0 for any other value.
    std::int16_t nAnswers(std::int16_t colonna) const;
    /// Points of a scoring right answer: 3, 2, 1, 2, 3; 0 otherwise.
    std::int16_t Punteggio(std::int16_t Col) const;
    /// Points of a rope's flag: 30, 20, 10, 20, 30; 0 otherwise.
    std::int16_t PuntiBandiera(std::int16_t Col) const;

    /// The first player, scanning slots 1, 2, ..., whose `Turno` equals `Cuore::Turno`;
    /// nullptr when there is none. @pre the names screen has stored every player.
    Player* ActivePlayer() const;
    /// Slot of `ActivePlayer()`, 0 when there is none.
    std::int16_t GiocatoreAttivo() const;

    /// Draws 1..NumColonne + 1 with equal chance (NumColonne + 1 is the Jolly) into `Estratto`.
    std::int16_t EstraiColonna();
    /// Next player's turn: true, or false after the last player (`Turno` back to 1).
    bool NextGiocatore();
    /// Next round: true; or, after round `rounds`, sets `FinePartita` and returns false.
    bool NextRound();

    /// Ranks the players by descending score; ties keep the order this exchange sort leaves.
    bool Classifica();
    /// Player slot at ranking place @p posizione (1 = leader); 0 outside places 0..7.
    std::int16_t PosClassifica(std::int16_t posizione) const;

private:
    void CreaGiocatori();

    std::array<std::unique_ptr<Player>, 11> Giocatori;
    std::array<std::int16_t, 8> Graduatoria{};
    RandomSource random_;
};

} // namespace quirzo
