#pragma once

#include "QuestionRow.h"

#include <vector>

namespace quirzo::bank {

/// What the game needs of every question, checked across all sources together:
/// - idDomanda in the 16-bit signed range and unique;
/// - Difficolta 1 to 3, TipologiaDomanda 1 (the game asks type 1 only);
/// - Num_Risposte 2 to 11, with exactly Risposta1 .. Risposta(Num_Risposte-1) filled;
/// - no empty Categoria, Domanda or RispostaGiusta, no answer given twice;
/// - no question text twice (compared without regard to case and spacing).
/// Every problem names the file and line of the question.
std::vector<Problem> Validate(const std::vector<LocatedQuestion>& questions);

} // namespace quirzo::bank
