// The arithmetic of the sentence area: five boxes show a window of the match
// list, and a scroll bar moves that window one entry at a time. The widgets
// apply what these functions compute.
#pragma once

#include <string>

namespace tavik {

struct PagerView
{
    int first = 0;    // entry shown in the first box; also the scroll position
    int rangeMax = 0; // the scroll range is 0 to rangeMax
    bool enabled = false;
};

class Pager
{
public:
    static constexpr int kPageSize = 5;

    // Scroll notification codes, numbered as the scroll bar reports them.
    enum ScrollCode
    {
        LineUp = 0,
        LineDown = 1,
        PageUp = 2,
        PageDown = 3,
        ThumbPosition = 4,
        ThumbTrack = 5,
        Top = 6,
        Bottom = 7,
        EndScroll = 8,
    };

    // Where a new list of `count` entries is shown when the caller asks to
    // begin at `start`: never past the last full window.
    static PagerView Show(int count, int start);

    // The scroll position after a notification. Top and Bottom move one
    // entry, like the line codes; EndScroll and unknown codes change nothing.
    static int Scroll(int code, int position, int rangeMax, int thumb);

    // One wheel message moves one entry, whatever the delta.
    static int WheelCode(int delta) { return delta < 0 ? LineDown : LineUp; }

    // The match-list index shown in box `box` (0 to 4), or -1 for an empty box.
    static int EntryForBox(int first, int box, int count);

    // "%d 件"
    static std::u16string CountText(int count);
    // Where the list stands, as a teacher counts: "12 件中 3 件目" for the
    // first box showing the third of twelve; "0 件" for an empty list.
    static std::u16string PlaceText(int first, int count);
};

} // namespace tavik
