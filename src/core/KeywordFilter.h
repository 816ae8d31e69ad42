// Narrowing a list by the words of the keyword field. The words are
// separated by spaces, ASCII or ideographic. Before comparing, both sides
// are folded: full-width Latin letters, digits and symbols become their
// ASCII forms, and Latin letters lower case; kana and kanji stay as they
// are. Folding maps each UTF-16 unit to one unit, so a place in a folded
// text is the same place in the text itself. The words alone are then put
// into the house spelling, in which the catalogues are written: わかる finds
// 分かる, and what is highlighted is the catalogue's own word.
#pragma once

#include "MatchList.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavik {

class KeywordFilter
{
public:
    // The folded words of the field, in the order typed.
    using Words = std::vector<std::u16string>;

    // A run of `length` UTF-16 units from `start`.
    struct Range
    {
        std::size_t start = 0;
        std::size_t length = 0;
        bool operator==(const Range &) const = default;
    };

    static char16_t Fold(char16_t c);
    static std::u16string Fold(std::u16string_view text);
    // The field's text split into folded words in the house spelling;
    // empty words are dropped.
    static Words Split(std::u16string_view input);

    // Whether `text` contains every word; true for no words.
    static bool ContainsAll(std::u16string_view text, const Words &words);
    // Keeps the entries whose text contains every word, in their order. No
    // words keep everything.
    static void Keep(MatchList &list, const Words &words);

    // What a page lists with nothing selected: the words alone decide.
    // Without words nothing; with words `candidates(list)` appends all that
    // the page could list, which the page's last step narrows by the words
    // as it narrows every list.
    template <typename Fill>
    static void WordsAlone(MatchList &list, const Words &words, Fill candidates)
    {
        list.Clear();
        if (!words.empty())
            candidates(list);
    }

    // Every occurrence of every word in `text`, overlapping ones joined, in
    // text order.
    static std::vector<Range> Occurrences(std::u16string_view text, const Words &words);
};

} // namespace tavik
