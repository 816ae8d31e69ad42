// The fixed colours of the pages and panels, each named once. The tab
// colours belong to the main window's tab table alone.
#pragma once

#include <QColor>

namespace tavik {

class Colours
{
public:
    // The header band behind labels 1034 to 1036 on every page.
    static inline const QColor kHeader{51, 51, 51};
    // The left column of the subject page, which its panels continue.
    static inline const QColor kSubjectColumn{221, 238, 255};
    static inline const QColor kOverallColumn{236, 255, 196};
    // The block behind the overall page's target radios.
    static inline const QColor kOverallTarget{206, 237, 160};
    static inline const QColor kRecordColumn{255, 232, 241};
    // The panels' labels and frames, and the band behind the record page's button.
    static inline const QColor kSlate{127, 157, 185};
    // A sub-topic or field radio under the pointer.
    static inline const QColor kHover{230, 230, 230};
};

} // namespace tavik
