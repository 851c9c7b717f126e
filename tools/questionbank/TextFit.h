#pragma once

#include "QuestionRow.h"

#include <filesystem>
#include <vector>

namespace quirzo::bank {

/// Checks that every question and every answer fits its label on the question screen, measured
/// with the real font: the question label is 11535 x 2535 twips in Tahoma 26.25 pt bold, an
/// answer label 4935 x 1455 twips in Tahoma 21.75 pt bold, both wrapping at spaces (15 twips
/// to a pixel, pt x 4 / 3 pixels). Needs tahomabd.ttf in `fontFolder`; when it cannot be
/// loaded that is one problem, and the other checks are unaffected.
std::vector<Problem> CheckTextFit(const std::vector<LocatedQuestion>& questions,
                                  const std::filesystem::path& fontFolder);

} // namespace quirzo::bank
