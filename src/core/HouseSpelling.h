// The house spelling: one form for each word that is written in more than
// one way. The catalogues are written in it (the lint sees to that), so a
// word typed in another form is folded to the house form before it is
// looked for. The rules come from the lint's own dictionary,
// tools/lint/house-spelling.yml, compiled into the program at build time.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tavik {

// `variant` is written `house` where the characters around it allow: none
// of `notAfter` just before it, one of `before` (if any) just after it, none
// of `notBefore` just after it. The end of the word is no character.
struct SpellingRule
{
    std::u16string_view variant;
    std::u16string_view house;
    std::u16string_view notAfter;
    std::u16string_view before;
    std::u16string_view notBefore;
};

class HouseSpelling
{
public:
    // In the dictionary's order.
    static std::span<const SpellingRule> Rules();
    // The word in the house spelling: each rule in turn, as the lint
    // applies them, replaces every place it matches, left to right.
    static std::u16string Fold(std::u16string_view word);
};

} // namespace tavik
