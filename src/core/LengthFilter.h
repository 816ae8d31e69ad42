// Narrowing a list by the length of its remarks, counted as the note under
// a sentence box counts it. The choices are those of the "字数" box, the
// first of which keeps everything.
#pragma once

#include "MatchList.h"

#include <array>
#include <string>

namespace tavik {

class LengthFilter
{
public:
    // The longest remark kept for each choice; 0 keeps every length.
    static constexpr std::array kLimits{0, 60, 80, 100, 120, 150, 200};
    static constexpr int kChoiceCount = static_cast<int>(kLimits.size());

    // "すべて", "60字以内", …
    static std::u16string Caption(int choice);
    // Keeps the entries within the limit of `choice`, in their order.
    static void Keep(MatchList &list, int choice);
};

} // namespace tavik
