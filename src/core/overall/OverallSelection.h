// How the overall-remarks page selects. Eleven radios form one group: three
// target radios (flag positions 0 to 2) and eight aspect radios (positions 8
// to 15). With a target radio, five quality boxes (positions 3 to 7) narrow
// the list; each ticked box rejects a remark whose flag is "0".
#pragma once

#include "core/Catalogue.h"
#include "core/MatchList.h"

#include <array>
#include <string>

namespace tavik {

class OverallSelection
{
public:
    static constexpr int kRadioCount = 11;
    static constexpr int kTargetCount = 3;
    static constexpr int kQualityCount = 5;
    static constexpr int kFirstQualityFlag = 3;

    // The flag position of radio r (0 to 10, in identifier order): the target
    // flags come first, the aspect flags after the five quality flags.
    static int RadioFlag(int radio) { return radio < kTargetCount ? radio : radio + kQualityCount; }
    static bool IsTarget(int radio) { return radio >= 0 && radio < kTargetCount; }

    // Character q is '1' where quality box q is ticked.
    static std::u16string QualityPattern(const std::array<int, kQualityCount> &checks);

    // Rebuilds `matches` from scratch. No radio (-1) or an unknown one
    // matches nothing.
    static void Rebuild(Catalogue catalogue, int radio, std::u16string_view quality,
                        MatchList &matches);

    // A ticked box stays enabled; an unticked one is enabled when some match
    // carries its flag.
    static std::array<bool, kQualityCount> EnabledQualities(std::u16string_view quality,
                                                            const MatchList &matches);
};

} // namespace tavik
