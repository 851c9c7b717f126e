#pragma once

#include "TestPlatform.h"

#include "shell/GameModule.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace quirzo::testing {

/// A player of the match a test sets up, in seating order.
struct Giocatore {
    std::string nome;
    int score = 0;
    int flags = 0;
    std::string avatar = "1";
};

/// A stored record: nome, score, flags, rounds.
using Record = std::array<std::string, 4>;

/// The results screens on the real pictures of the build's program folder, over an empty
/// question bank opened the way the game opens it.
class ResultsFixture : public ::testing::Test {
protected:
    ResultsFixture();

    /// Starts a match of @p giocatori with @p rounds (99 for flags) and @p bandiere, and
    /// gives each player its score and flags. The match stands at round @p round, turn 1.
    void partita(const std::vector<Giocatore>& giocatori, int rounds = 6, int bandiere = 5,
                 int round = 1);
    /// Ends the match the way the last round does.
    void finePartita();

    /// Every record of the table, in the order it was stored, read through a connection
    /// of its own.
    std::vector<Record> registrati() const;
    /// Makes the bank refuse to store a record for @p nome, as a failing disk would.
    void rifiutaNome(const std::string& nome) const;
    /// Stores a record directly, as an earlier match would have.
    void registra(const std::string& nome, int score, int flags, int rounds);

    /// The folder that keeps screenshots for people to look at.
    static std::filesystem::path cartellaScatti();

    TestPlatform p;
    GameModule modulo{p.app};
};

} // namespace quirzo::testing
