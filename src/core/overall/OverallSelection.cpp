/*
 * Lists the catalogue entries that fit the chosen radio and the ticked quality boxes, and says
 * which quality boxes would still list something.
 */
#include "OverallSelection.h"

#include "core/FlagCode.h"

namespace tavik {

namespace {

bool Matches(std::u16string_view code, int radio, std::u16string_view quality)
{
    const auto flag = static_cast<std::size_t>(OverallSelection::RadioFlag(radio));
    // An aspect radio rejects only a "0" at its flag and ignores the quality boxes.
    if (!OverallSelection::IsTarget(radio))
        return FlagCode::At(code, flag) != u'0';
    // A target radio needs exactly "1" at its flag; after that, a ticked box q rejects a "0" at
    // flag 3 + q, so box 2 reads flag 5.
    if (FlagCode::At(code, flag) != u'1')
        return false;
    for (std::size_t q = 0; q < OverallSelection::kQualityCount; ++q) {
        if (FlagCode::At(quality, q) == u'1' &&
            FlagCode::At(code, OverallSelection::kFirstQualityFlag + q) == u'0')
            return false;
    }
    return true;
}

} // namespace

std::u16string OverallSelection::QualityPattern(const std::array<int, kQualityCount> &checks)
{
    return FlagCode::Pattern(checks);
}

void OverallSelection::Rebuild(Catalogue catalogue, int radio, std::u16string_view quality,
                               MatchList &matches)
{
    matches.Clear();
    matches.Reserve(catalogue.size());
    // The list is cleared before this check, so an unknown radio leaves it empty rather than
    // holding the old matches.
    if (radio < 0 || radio >= kRadioCount)
        return;
    for (const CatalogueEntry &entry : catalogue) {
        if (Matches(entry.code, radio, quality))
            matches.Append(entry);
    }
}

std::array<bool, OverallSelection::kQualityCount>
OverallSelection::EnabledQualities(std::u16string_view quality, const MatchList &matches)
{
    std::array<bool, kQualityCount> enabled{};
    // The offset lines box q up with flag kFirstQualityFlag + q.
    FlagCode::EnabledBoxes(quality, matches, kFirstQualityFlag, enabled);
    return enabled;
}

} // namespace tavik
