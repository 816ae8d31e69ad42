#include "Pager.h"

#include <algorithm>

namespace tavik {

PagerView Pager::Show(int count, int start)
{
    if (count <= kPageSize)
        return {};
    const int rangeMax = count - kPageSize;
    return {std::clamp(start, 0, rangeMax), rangeMax, true};
}

int Pager::Scroll(int code, int position, int rangeMax, int thumb)
{
    int next = position;
    switch (code) {
    case LineUp:
    case Top:
        next = position - 1;
        break;
    case LineDown:
    case Bottom:
        next = position + 1;
        break;
    case PageUp:
        next = std::max(position - kPageSize, 0);
        break;
    case PageDown:
        next = std::min(position + kPageSize, rangeMax);
        break;
    case ThumbPosition:
    case ThumbTrack:
        next = thumb;
        break;
    default:
        return position;
    }
    return std::clamp(next, 0, std::max(rangeMax, 0));
}

int Pager::EntryForBox(int first, int box, int count)
{
    const int entry = first + box;
    return entry >= 0 && entry < count ? entry : -1;
}

std::u16string Pager::CountText(int count)
{
    const std::string digits = std::to_string(count);
    std::u16string text(digits.begin(), digits.end());
    text += u" 件";
    return text;
}

} // namespace tavik
