/*
 * Builds the tick pattern of a row of boxes and decides which boxes stay enabled from that pattern
 * and the flag codes of the current matches.
 */
#include "FlagCode.h"

namespace tavik {

std::u16string FlagCode::Pattern(std::span<const int> checks)
{
    std::u16string pattern;
    for (int check : checks)
        pattern += check != 0 ? u'1' : u'0';
    return pattern;
}

void FlagCode::EnabledBoxes(std::u16string_view ticked, const MatchList &matches,
                            std::size_t firstFlag, std::span<bool> enabled)
{
    for (std::size_t i = 0; i < enabled.size(); ++i) {
        // Only an explicit '0' hands the box to the matches; a pattern too short to reach box i
        // keeps it enabled.
        enabled[i] = At(ticked, i) != u'0';
        if (enabled[i])
            continue;
        for (std::u16string_view code : matches.Codes()) {
            // Example: with firstFlag 4, box 2 is enabled when some code has '1' at position 6.
            if (At(code, firstFlag + i) == u'1') {
                enabled[i] = true;
                break;
            }
        }
    }
}

} // namespace tavik
