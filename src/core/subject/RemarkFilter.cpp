/*
 * Tests catalogue entries against the aspect and target radios, narrows a list by them, and works
 * out which radios would still list something, given the other row's choice.
 */
#include "RemarkFilter.h"

namespace tavik {

// Aspect 3 tests the mask 1u << 2, which is 4; an out-of-range value such as 5 keeps the entry.
bool RemarkFilter::AspectMatches(const CatalogueEntry &entry, int aspect)
{
    // Radio 1 is the first Aspect bit, 2 the second, 3 the third; no radio
    // checked keeps everything, as すべて does.
    return aspect <= kAll || aspect >= kAspectChoices ||
           (entry.aspects & (1u << (aspect - 1))) != 0;
}

bool RemarkFilter::TargetMatches(const CatalogueEntry &entry, int target)
{
    // A target outside 1 to 2 keeps the entry; otherwise the entry's target must equal it.
    return target <= kAll || target >= kTargetChoices || static_cast<int>(entry.target) == target;
}

bool RemarkFilter::Matches(const CatalogueEntry &entry, const Choice &choice)
{
    return AspectMatches(entry, choice.aspect) && TargetMatches(entry, choice.target);
}

void RemarkFilter::Keep(MatchList &list, const Choice &choice)
{
    // With both rows on すべて, KeepIf is not called and the list stays as it is.
    if (choice == Choice())
        return;
    list.KeepIf([&choice](const CatalogueEntry &entry) { return Matches(entry, choice); });
}

RemarkFilter::Available RemarkFilter::Facets(const MatchList &list, const Choice &choice)
{
    Available available;
    // すべて and the checked radios are set first, so they stay available even for an empty list.
    available.aspects[kAll] = available.targets[kAll] = true;
    if (choice.aspect >= 0 && choice.aspect < kAspectChoices)
        available.aspects[static_cast<std::size_t>(choice.aspect)] = true;
    if (choice.target >= 0 && choice.target < kTargetChoices)
        available.targets[static_cast<std::size_t>(choice.target)] = true;
    for (int i = 0; i < list.Count(); ++i) {
        const CatalogueEntry &entry = list.Entry(i);
        // An aspect radio is available when some entry passes the current target filter and
        // carries that aspect; a target radio likewise needs an entry that passes the current
        // aspect filter.
        if (TargetMatches(entry, choice.target)) {
            for (int a = 1; a < kAspectChoices; ++a)
                available.aspects[static_cast<std::size_t>(a)] |= AspectMatches(entry, a);
        }
        if (AspectMatches(entry, choice.aspect)) {
            // Target::Achieved is 1 and Target::Striving 2, as their radios.
            const int t = static_cast<int>(entry.target);
            // 0 is skipped because すべて is already set.
            if (t > 0 && t < kTargetChoices)
                available.targets[static_cast<std::size_t>(t)] = true;
        }
    }
    return available;
}

} // namespace tavik
