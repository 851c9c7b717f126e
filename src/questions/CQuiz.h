#pragma once

#include "questions/Database.h"
#include "questions/FiltroDomande.h"
#include "questions/GroupCounts.h"
#include "questions/TopTen.h"
#include "support/ReseededRandom.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quirzo {

/// Answers of a Shuffle: row i holds the text of slot i and "1" when it is the right answer.
using TabellaShuffle = std::array<std::array<std::string, 2>, 11>;

/// The question bank and the records store: one connection to "ardm.que" for the whole run,
/// the question drawn last with its answers, and the top-ten records.
///
/// A draw picks, with equal chance, one of the questions that match a filter and have not been
/// drawn since the connection was opened, marks it drawn, and can move its right answer to a
/// random slot: it counts the n matching rows, takes r from the random source and reads row
/// k = floor(n * r) of FiltroDomande::Select() (the rows in the order of the draw index).
/// Failures of the file are DatabaseError, with an Italian message for the player.
class CQuiz {
public:
    using Numero = std::optional<std::int16_t>;

    /// @param random uniform numbers in [0, 1) for the draws; the game's source re-seeds from
    ///        the time of day before every number.
    explicit CQuiz(RandomSource random = ReseededRandom());

    // The question drawn last.
    std::string Domanda;                ///< empty before a draw and after a draw with no match
    std::int16_t NumRisp = 0;           ///< its number of answers
    std::string Categoria;              ///< its category
    std::int16_t Difficolta = 0;        ///< its difficulty
    std::int16_t TipoDomanda = 1;       ///< its type
    std::int16_t PosizioneRisposta = 0; ///< slot (0-based) of the right answer

    /// Opens the bank (never creating it), checks its tables and marks every question as not
    /// drawn, so each start of the program makes all questions available again.
    /// Throws DatabaseError on any failure, leaving the file as it was.
    void ApriConnessione(const ConnectionSettings& StrConnessione);

    /// Draws a question (see EstraiDomanda) and moves its right answer to a random slot among
    /// 0 .. nRisp-1, which it returns and stores in PosizioneRisposta. Returns 0 when no
    /// question matched.
    std::int16_t EstraiDomandaShuffle(Numero nRisp, const std::string& Cat, Numero Diffmin,
                                      Numero DiffMax, Numero TipoDom, Numero Estrat);

    /// Draws one of the matching questions with equal chance and marks it drawn: slot 0 holds
    /// the right answer, slots 1 .. NumRisp-1 the wrong ones, the rest are empty, and
    /// PosizioneRisposta is 0. With no match, Domanda becomes empty and nothing is marked.
    void EstraiDomanda(Numero nRisp, const std::string& Cat, Numero Diffmin, Numero DiffMax,
                       Numero TipoDom, Numero Estrat);

    /// Moves the right answer from slot 0 to a random slot among 0 .. nRisp-1 and lists slots
    /// 0 to 10. @pre the right answer is in slot 0 (just after EstraiDomanda).
    TabellaShuffle Shuffle(std::int16_t nRisp);

    /// The text of answer slot indice (0 to 11); empty outside that range.
    std::string Risposta(std::int16_t indice) const;

    /// Stores a match result; true once it is stored (a failure throws DatabaseError and
    /// stores nothing). The record is on disk when this returns.
    bool WriteTopTen(const std::string& Nome, std::int16_t Score, std::int16_t flags,
                     std::int16_t rounds);

    /// The ten best results of matches played by rounds (fl == "rounds") or, for any other
    /// text, for flags.
    TabellaTopTen ReadTopTen(const std::string& fl);

private:
    void Estrai(const FiltroDomande& filtro);
    /// Counts the matching rows and stands on a random one; nothing when none is found.
    std::optional<Recordset> RigaCasuale(const FiltroDomande& filtro);
    std::int16_t SlotCasuale(std::int16_t nRisp);
    /// Reloads the group counts when another program has changed the file.
    void AggiornaConteggi();

    std::array<std::string, 12> Risposte;
    std::int64_t IdDomandaCorrente = 0;
    RandomSource random_;
    Database database_;
    GroupCounts gruppi_;
    std::int64_t versione_ = 0;
};

} // namespace quirzo
