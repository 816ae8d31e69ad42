/*
 * Maps a choice of the 字数 box to its caption and narrows a match list to remarks no longer than
 * that choice's limit, counted by RemarkNote::Length.
 */
#include "LengthFilter.h"

#include "RemarkNote.h"

namespace tavik {

std::u16string LengthFilter::Caption(int choice)
{
    // Choice 0 and any number outside the table mean every length, so a bad choice never indexes
    // past kLimits.
    if (choice <= 0 || choice >= kChoiceCount)
        return u"すべて";
    // Example: choice 2 gives limit 80 and the caption "80字以内".
    const std::string digits = std::to_string(kLimits[static_cast<std::size_t>(choice)]);
    return std::u16string(digits.begin(), digits.end()) + u"字以内";
}

void LengthFilter::Keep(MatchList &list, int choice)
{
    if (choice <= 0 || choice >= kChoiceCount)
        return;
    const int limit = kLimits[static_cast<std::size_t>(choice)];
    list.KeepIf(
        [limit](const CatalogueEntry &entry) { return RemarkNote::Length(entry.text) <= limit; });
}

} // namespace tavik
