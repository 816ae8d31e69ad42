/*
 * Lists the catalogue entries that carry every ticked item and reports which item boxes would
 * still list something.
 */
#include "RecordMatching.h"

#include "core/FlagCode.h"

namespace tavik {

namespace {

bool Matches(std::u16string_view code, std::u16string_view selection)
{
    for (std::size_t i = 0; i < RecordMatching::kItemCount; ++i) {
        // Box i reads flag i: with only box 1 ticked, a code with "0" at position 1 is rejected
        // and any other code is kept.
        if (FlagCode::At(selection, i) == u'1' && FlagCode::At(code, i) == u'0')
            return false;
    }
    return true;
}

} // namespace

std::u16string RecordMatching::SelectionPattern(const std::array<int, kItemCount> &checks)
{
    return FlagCode::Pattern(checks);
}

void RecordMatching::Rebuild(Catalogue catalogue, std::u16string_view selection, MatchList &matches)
{
    matches.Clear();
    // Reserved for the whole catalogue, the most that Append can add.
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
    // The offset is 0 because the items start at the first flag.
    FlagCode::EnabledBoxes(selection, matches, 0, enabled);
    return enabled;
}

} // namespace tavik
