/*
 * Narrows a catalogue by a selection of flags. Each checked item is a '1' in the selection
 * pattern, and an entry stays only where its code has no '0' at a checked place. Rebuild refills
 * the match list in catalogue order. EnabledItems then tells which boxes can still narrow that
 * list.
 */
#include "RecordMatching.h"

namespace tavik {

namespace {

char16_t At(std::u16string_view s, std::size_t i)
{
    // Past the end reads as a null character, which is neither '1' nor '0', so a short code is
    // never excluded at that place.
    return i < s.size() ? s[i] : u'\0';
}

bool Matches(std::u16string_view code, std::u16string_view selection)
{
    for (std::size_t i = 0; i < RecordMatching::kItemCount; ++i) {
        // Only a checked item can exclude: with selection "10", code "01" fails at item 0, while
        // "11" or "1" pass.
        if (At(selection, i) == u'1' && At(code, i) == u'0')
            return false;
    }
    return true;
}

} // namespace

std::u16string RecordMatching::SelectionPattern(const std::array<int, kItemCount> &checks)
{
    std::u16string pattern;
    for (int check : checks)
        pattern += check != 0 ? u'1' : u'0';
    return pattern;
}

void RecordMatching::Rebuild(Catalogue catalogue, std::u16string_view selection, MatchList &matches)
{
    matches.Clear();
    matches.Reserve(catalogue.size());
    for (const CatalogueEntry &entry : catalogue) {
        if (Matches(entry.code, selection))
            matches.Append(entry);
    }
}

std::array<bool, RecordMatching::kItemCount>
RecordMatching::EnabledItems(std::u16string_view selection, const MatchList &matches)
{
    std::array<bool, kItemCount> enabled{};
    for (std::size_t i = 0; i < kItemCount; ++i) {
        // A checked item stays enabled so it can be unchecked; an unchecked one only if some match
        // carries it.
        if (At(selection, i) != u'0') {
            enabled[i] = true;
            continue;
        }
        for (std::u16string_view code : matches.Codes()) {
            if (At(code, i) == u'1') {
                enabled[i] = true;
                break;
            }
        }
    }
    return enabled;
}

} // namespace tavik
