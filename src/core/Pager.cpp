/*
 * Computes the scroll state of the five-box sentence window, the new position after a scroll
 * notification, the entry behind each box, and the count texts. Show sets up the range for a new
 * list; Scroll and EntryForBox then work within it.
 */
#include "Pager.h"

#include <algorithm>

namespace tavik {

PagerView Pager::Show(int count, int start)
{
    // Five or fewer entries fit without scrolling: first 0, range 0, bar disabled.
    if (count <= kPageSize)
        return {};
    const int rangeMax = count - kPageSize;
    // Example: 12 entries give rangeMax 7, so a start of 9 is pulled back to 7 and the boxes show
    // entries 7 to 11.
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
    // Every code, a dragged thumb included, ends within 0 to rangeMax; a negative rangeMax counts
    // as 0.
    return std::clamp(next, 0, std::max(rangeMax, 0));
}

int Pager::EntryForBox(int first, int box, int count)
{
    const int entry = first + box;
    // A box past the end of the list, or before its start, shows nothing.
    return entry >= 0 && entry < count ? entry : -1;
}

namespace {

std::u16string Digits(int number)
{
    const std::string digits = std::to_string(number);
    return {digits.begin(), digits.end()};
}

} // namespace

std::u16string Pager::CountText(int count)
{
    return Digits(count) + u" 件";
}

std::u16string Pager::PlaceText(int first, int count)
{
    if (count <= 0)
        return CountText(0);
    // The place is 1-based: first 2 of 12 gives "12 件中 3 件目".
    return CountText(count) + u"中 " + Digits(first + 1) + u" 件目";
}

} // namespace tavik
