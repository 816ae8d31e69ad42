// The flag codes of the overall and record catalogues: one character per
// flag position, "1" set, "0" clear. A short code or another character is
// neither, so only an explicit "0" rejects and only an explicit "1" offers.
#pragma once

#include "MatchList.h"

#include <span>
#include <string>
#include <string_view>

namespace tavik {

class FlagCode
{
public:
    // Character i of `code`, or none past its end.
    static char16_t At(std::u16string_view code, std::size_t i)
    {
        return i < code.size() ? code[i] : u'\0';
    }

    // Character i is '1' where box i is ticked.
    static std::u16string Pattern(std::span<const int> checks);

    // Box i stands for flag `firstFlag + i`. A ticked box stays enabled; an
    // unticked one is enabled when some match carries its flag.
    static void EnabledBoxes(std::u16string_view ticked, const MatchList &matches,
                             std::size_t firstFlag, std::span<bool> enabled);
};

} // namespace tavik
