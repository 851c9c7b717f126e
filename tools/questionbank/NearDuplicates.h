#pragma once

#include "QuestionRow.h"

#include <vector>

namespace quirzo::bank {

/// Pairs of questions that a player meeting both in one run would find repeated or given
/// away; they are warnings for a person to judge, not errors. Each pair is reported once, at
/// the later question, naming the file and line of the earlier one:
/// - the same fact asked twice: the same right answer (compared by its content words, so
///   "Un'orchidea" and "Alle orchidee" are the same) and at least 40% of the two questions'
///   content words in common (Jaccard similarity of the words of the question text together
///   with each wrong answer as one item);
/// - the same choices offered twice: the same right answer and at least three of the same wrong
///   answers, so the second time the player knows which one was right;
/// - one gives the other away: the right answer of one appears in the text of the other, not
///   in its own text (as "Falso" does in "Vero o falso: ..."), and the two texts share at
///   least two more content words.
/// Content words are those of ContentWords().
std::vector<Problem> FindNearDuplicates(const std::vector<LocatedQuestion>& questions);

} // namespace quirzo::bank
