#pragma once
// The question screen on a headless App: a bank of the test's own questions, one player on a
// chosen rope, and the answer slots of the draws given in advance.

#include "TestPlatform.h"

#include "QuestionRow.h"
#include "engine/Player.h"
#include "question_screen/Dialog.h"
#include "shell/GameModule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace quirzo::testing {

/// Lengths of the sounds the test writes, in ms.
inline constexpr int ApplausiMs = 1500;
inline constexpr int ErroreMs = 700;
inline constexpr int TempoScadutoMs = 900;

/// A question with @p answers answers of difficulty @p difficolta: "domanda <id>", right answer
/// "giusta <id>", wrong ones "sbagliata <id>.<j>".
bank::QuestionRow Domanda(std::int64_t id, std::int64_t answers, std::int64_t difficolta,
                          std::int64_t tipo = 1);

class QuestionScreenTest : public ::testing::Test {
protected:
    QuestionScreenTest();

    /// Makes the bank hold exactly @p rows and opens the game on it.
    void Bank(const std::vector<bank::QuestionRow>& rows);
    /// One player, "Anna" with avatar 7, about to answer on rope @p colonna with @p tempo
    /// seconds per answer; `Risposta` -1 as the board leaves it.
    Player& Match(std::int16_t colonna, std::int16_t tempo = 30);
    /// The next draw takes the first matching question and puts its right answer in slot
    /// @p slot of @p n.
    void RightAnswerAt(int slot, int n);
    /// The question screen in front, or nullptr.
    Dialog* dialog() const;
    /// The requests made to the sound so far that match @p request ("play tick.wav async").
    long count(const std::string& request) const;

    TestPlatform p;
    GameModule modulo{p.app};
    /// Uniform numbers for the question draws, used in order; 0 once they run out.
    std::deque<double> draws;
};

} // namespace quirzo::testing
