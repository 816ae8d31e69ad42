// Where each selectable item of the overall page sits in a flag code: the
// three target radios first, the five quality boxes next, the eight aspect
// radios last. Header only, so the catalogue compiler checks the data by
// the layout the page selects by.
#pragma once

#include <string_view>

namespace tavik {

class OverallFlags
{
public:
    static constexpr int kRadioCount = 11;
    static constexpr int kTargetCount = 3;
    static constexpr int kQualityCount = 5;
    static constexpr int kFirstQualityFlag = kTargetCount;
    static constexpr int kFlagCount = kRadioCount + kQualityCount;

    // The flag position of radio r (0 to 10, in identifier order): the target
    // flags come first, the aspect flags after the five quality flags.
    static constexpr int RadioFlag(int radio)
    {
        return radio < kTargetCount ? radio : radio + kQualityCount;
    }
    static constexpr bool IsTarget(int radio) { return radio >= 0 && radio < kTargetCount; }

    // Whether some radio lists a remark of this code; the qualities only narrow.
    static constexpr bool SetsARadio(std::u16string_view code)
    {
        for (int r = 0; r < kRadioCount; ++r) {
            const auto flag = static_cast<std::size_t>(RadioFlag(r));
            if (flag < code.size() && code[flag] == u'1')
                return true;
        }
        return false;
    }
};

} // namespace tavik
