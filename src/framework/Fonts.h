// Fonts by family list: the Windows faces where they exist, then IPA P
// Gothic (Debian's fonts-ipafont-gothic), then Noto Sans CJK JP.
#pragma once

#include <QFont>

namespace tavik {

class Fonts
{
public:
    // "MS UI Gothic" 9 points, the font of every template: 12 pixels.
    static QFont Dialog();
    // "MS Pゴシック" 14 points, the sentence boxes.
    static QFont Sentence();
    // The small type of the note under a sentence box's text: 11 pixels.
    static QFont Note();
};

} // namespace tavik
