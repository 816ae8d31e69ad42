/*
 * Folds a word into the house spelling by running every rule over it in turn, each rule rewriting
 * the result of the one before. A place is replaced only when the characters around it pass the
 * rule's notAfter, before and notBefore sets.
 */
#include "HouseSpelling.h"

namespace tavik {

namespace {

bool Contains(std::u16string_view set, std::size_t at, std::u16string_view word)
{
    // Past either end of the word nothing is contained: the end never blocks a notAfter or
    // notBefore, and never satisfies a non-empty before.
    return at < word.size() && set.find(word[at]) != std::u16string_view::npos;
}

bool MatchesAt(const SpellingRule &rule, std::u16string_view word, std::size_t at)
{
    if (word.substr(at, rule.variant.size()) != rule.variant)
        return false;
    if (at > 0 && Contains(rule.notAfter, at - 1, word))
        return false;
    const std::size_t next = at + rule.variant.size();
    if (!rule.before.empty() && !Contains(rule.before, next, word))
        return false;
    return !Contains(rule.notBefore, next, word);
}

} // namespace

std::u16string HouseSpelling::Fold(std::u16string_view word)
{
    std::u16string folded(word);
    for (const SpellingRule &rule : Rules()) {
        // Most words hold no variant at all.
        if (folded.find(rule.variant) == std::u16string::npos)
            continue;
        std::u16string next;
        std::size_t at = 0;
        while (at < folded.size()) {
            // Context is read from this pass's input `folded`, not from `next`, so a replacement
            // made earlier in the same pass does not change what a later place sees.
            if (MatchesAt(rule, folded, at)) {
                next += rule.house;
                // Skipping the whole variant keeps matches from overlapping: with variant "aa",
                // "aaa" has its first two characters replaced and the third copied.
                at += rule.variant.size();
            } else {
                next += folded[at++];
            }
        }
        folded = std::move(next);
    }
    return folded;
}

} // namespace tavik
