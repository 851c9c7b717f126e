#include "NearDuplicates.h"

#include "ContentWords.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace quirzo::bank {

namespace {

/// The least share of common words, as a fraction, for the same fact: 2/5 = 40%.
constexpr std::size_t kSameFactNumerator = 2;
constexpr std::size_t kSameFactDenominator = 5;
constexpr std::size_t kGiveAwaySharedWords = 2;
/// Wrong answers two questions with the same right answer must share to offer the same choices.
constexpr std::size_t kSameChoices = 3;

std::string Joined(const std::vector<std::string>& words) {
    std::string joined;
    for (const auto& word : words) {
        if (!joined.empty()) joined += ' ';
        joined += word;
    }
    return joined;
}

/// What the comparisons need of one question, worked out once.
struct Profile {
    const LocatedQuestion* question = nullptr;
    std::vector<std::string> text;   ///< content words of Domanda, in order
    std::vector<std::string> answer; ///< content words of RispostaGiusta
    std::set<std::string> words;     ///< text words and each wrong answer as one item
    std::set<std::string> textWords;
    std::set<std::string> wrongAnswers; ///< each wrong answer as one item
    std::size_t index = 0;              ///< position in the sources
};

Profile Make(const LocatedQuestion& q, std::size_t index) {
    Profile p;
    p.question = &q;
    p.index = index;
    p.text = ContentWords(q.row.Domanda);
    p.answer = ContentWords(q.row.RispostaGiusta);
    p.textWords.insert(p.text.begin(), p.text.end());
    for (const auto& wrong : q.row.Risposte) {
        const std::string item = Joined(ContentWords(wrong));
        if (!item.empty()) p.wrongAnswers.insert(item);
    }
    p.words = p.textWords;
    p.words.insert(p.wrongAnswers.begin(), p.wrongAnswers.end());
    return p;
}

std::size_t Shared(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::vector<std::string> common;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(common));
    return common.size();
}

/// True when `words` holds `sequence` as consecutive words.
bool Contains(const std::vector<std::string>& words, const std::vector<std::string>& sequence) {
    return !sequence.empty() &&
           std::search(words.begin(), words.end(), sequence.begin(), sequence.end()) != words.end();
}

/// A pair of questions by their positions: the later first, so pairs sort by where they are
/// reported.
std::pair<std::size_t, std::size_t> Key(std::size_t a, std::size_t b) {
    return {std::max(a, b), std::min(a, b)};
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

/// Messages for the later question of each pair, by Key(); each pair once.
using Found = std::map<std::pair<std::size_t, std::size_t>, std::string>;

/// Pairs with the same right answer: the same fact asked twice, or the same choices offered.
void FindSameAnswers(const std::vector<Profile>& profiles, Found& found) {
    std::map<std::string, std::vector<const Profile*>> byAnswer;
    for (const auto& p : profiles) {
        if (!p.answer.empty()) byAnswer[Joined(p.answer)].push_back(&p);
    }
    for (const auto& [answer, group] : byAnswer) {
        for (std::size_t i = 0; i < group.size(); ++i) {
            for (std::size_t j = i + 1; j < group.size(); ++j) {
                const auto& a = *group[i];
                const auto& b = *group[j];
                const std::string where = a.question->where.ToString();
                const std::string right = Quoted(b.question->row.RispostaGiusta);
                const std::size_t common = Shared(a.words, b.words);
                const std::size_t all = a.words.size() + b.words.size() - common;
                const std::size_t choices = Shared(a.wrongAnswers, b.wrongAnswers);
                if (common * kSameFactDenominator >= all * kSameFactNumerator) {
                    found[Key(a.index, b.index)] =
                        "may ask the same as " + where + ": the same answer " + right + " and " +
                        std::to_string(common * 100 / all) + "% of their words in common";
                } else if (choices >= kSameChoices) {
                    found[Key(a.index, b.index)] =
                        "offers the same choices as " + where + ": the same answer " + right +
                        " and " + std::to_string(choices) + " of the same wrong answers";
                }
            }
        }
    }
}

void FindGiveAways(const std::vector<Profile>& profiles, Found& found) {
    // Questions by the words of their text, to find the texts that hold a given answer.
    std::map<std::string, std::vector<const Profile*>> byWord;
    for (const auto& p : profiles) {
        for (const auto& word : p.textWords)
            byWord[word].push_back(&p);
    }
    for (const auto& a : profiles) {
        if (a.answer.empty() || Contains(a.text, a.answer)) continue;
        const auto candidates = byWord.find(a.answer.front());
        if (candidates == byWord.end()) continue;
        const std::set<std::string> answerWords(a.answer.begin(), a.answer.end());
        for (const Profile* b : candidates->second) {
            if (b == &a || !Contains(b->text, a.answer)) continue;
            std::set<std::string> others;
            std::set_difference(b->textWords.begin(), b->textWords.end(), answerWords.begin(),
                                answerWords.end(), std::inserter(others, others.end()));
            const std::size_t shared = Shared(others, a.textWords);
            if (shared < kGiveAwaySharedWords) continue;
            const auto key = Key(a.index, b->index);
            if (found.contains(key)) continue;
            const std::string answer = Quoted(a.question->row.RispostaGiusta);
            const std::string more = std::to_string(shared) + " more words";
            found[key] =
                a.index < b->index
                    ? "its text holds " + answer + ", the answer of " +
                          a.question->where.ToString() + ", and shares " + more + " with it"
                    : "its answer " + answer + " is in the text of " +
                          b->question->where.ToString() + ", which shares " + more + " with it";
        }
    }
}

} // namespace

std::vector<Problem> FindNearDuplicates(const std::vector<LocatedQuestion>& questions) {
    std::vector<Profile> profiles;
    profiles.reserve(questions.size());
    for (std::size_t i = 0; i < questions.size(); ++i)
        profiles.push_back(Make(questions[i], i));

    Found found;
    FindSameAnswers(profiles, found);
    FindGiveAways(profiles, found);

    std::vector<Problem> warnings;
    for (const auto& [pair, message] : found)
        warnings.push_back({profiles[pair.first].question->where, message});
    return warnings;
}

} // namespace quirzo::bank
