// The dialog templates of every window: sizes, captions and control tables
// in dialog units.
#pragma once

#include "framework/DialogTemplate.h"

#include <QRect>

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

    // Painted areas that the pages place in pixels off the grid of dialog
    // units (22 pixels is no whole number of 1.5-pixel units), kept beside
    // the controls they lie behind.
    // Behind labels 1034 to 1036, on every page.
    static constexpr QRect kHeaderBand{291, 8, 690, 22};
    // Behind the overall page's target radios 1003 to 1005.
    static constexpr QRect kTargetBlock{5, 44, 274, 74};
    // Behind the record page's clear-all button 1001.
    static constexpr QRect kButtonBand{3, 588, 276, 40};
    // Every page paints its left column this wide, in dialog units, and as
    // high as the page.
    static constexpr int kLeftColumnWidth = 162;

    // The template of that number; an unknown one stops the program.
    static const DialogTemplate &Get(int id);
};

} // namespace tavik
