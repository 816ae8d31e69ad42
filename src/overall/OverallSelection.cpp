/*
 * Filters catalogue entries by code strings of '0'/'1' flags. The radio choice picks one flag, and
 * target radios also reject codes with '0' under any checked quality. EnabledQualities reports
 * which qualities still have a match.
 */
#include "OverallSelection.h"

namespace tavik {

namespace {

// Missing characters of a short code count as neither "0" nor "1".
char16_t At(std::u16string_view s, std::size_t i)
{
    return i < s.size() ? s[i] : u'\0';
}

bool Matches(std::u16string_view code, int radio, std::u16string_view quality)
{
    const auto flag = static_cast<std::size_t>(OverallSelection::RadioFlag(radio));
    // Any character but '0' passes here, so a code too short to hold the flag matches.
    if (!OverallSelection::IsTarget(radio))
        return At(code, flag) != u'0';
    if (At(code, flag) != u'1')
        return false;
    for (std::size_t q = 0; q < OverallSelection::kQualityCount; ++q) {
        // Only an explicit '0' rejects: with quality "10", a code whose first quality flag is
        // missing still passes.
        if (At(quality, q) == u'1' && At(code, OverallSelection::kFirstQualityFlag + q) == u'0')
            return false;
    }
    return true;
}

} // namespace

std::u16string OverallSelection::QualityPattern(const std::array<int, kQualityCount> &checks)
{
    std::u16string pattern;
    for (int check : checks)
        pattern += check != 0 ? u'1' : u'0';
    return pattern;
}

void OverallSelection::Rebuild(Catalogue catalogue, int radio, std::u16string_view quality,
                               MatchList &matches)
{
    matches.Clear();
    matches.Reserve(catalogue.size());
    // An out-of-range radio leaves the list cleared and empty.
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
    for (std::size_t q = 0; q < kQualityCount; ++q) {
        // A checked quality, or one past the end of the pattern, stays enabled.
        if (At(quality, q) != u'0') {
            enabled[q] = true;
            continue;
        }
        for (std::u16string_view code : matches.Codes()) {
            if (At(code, kFirstQualityFlag + q) == u'1') {
                enabled[q] = true;
                break;
            }
        }
    }
    return enabled;
}

} // namespace tavik
