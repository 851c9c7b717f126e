#pragma once

#include "QuestionRow.h"

#include <filesystem>
#include <vector>

namespace quirzo::bank {

/// Checks that every question and every answer shows whole in its label on the question
/// screen: laid out exactly as the screen lays it out, in the screen's own boxes and fonts
/// (question_screen/QuestionTextBoxes.h), with every letter in the font. The fonts are read
/// from `fontFolder` by the game's font names; when one cannot be loaded that is one problem,
/// and the other checks are unaffected.
std::vector<Problem> CheckTextFit(const std::vector<LocatedQuestion>& questions,
                                  const std::filesystem::path& fontFolder);

} // namespace quirzo::bank
