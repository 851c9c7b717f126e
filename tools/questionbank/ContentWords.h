#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quirzo::bank {

/// The words of an Italian text that carry its meaning, for comparing questions: letters in
/// lower case without accents ("Čapek" -> "capek"), punctuation and quotes as spaces, articles,
/// prepositions, conjunctions, question words and forms of "essere" and "avere" left out, and
/// one final vowel taken off words of four letters or more, so that singular and plural,
/// masculine and feminine compare equal ("orchidea", "orchidee" -> "orchide"). Numbers stay.
std::vector<std::string> ContentWords(std::string_view text);

} // namespace quirzo::bank
