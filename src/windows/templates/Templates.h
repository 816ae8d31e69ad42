// The dialog templates of every window: sizes, captions and control tables
// in dialog units.
#pragma once

#include "framework/DialogTemplate.h"

namespace tavik {

class Templates
{
public:
    static constexpr int kMain = 102;
    static constexpr int kSubjectPage = 133;
    static constexpr int kOverallPage = 140;
    static constexpr int kRecordPage = 129;
    static constexpr int kJapanesePanel = 144;
    static constexpr int kMathematicsPanel = 146;
    static constexpr int kSciencePanel = 150;
    static constexpr int kSocialStudiesPanel = 151;
    static constexpr int kEnglishPanel = 147;

    // The template of that number; an unknown one stops the program.
    static const DialogTemplate &Get(int id);
};

} // namespace tavik
