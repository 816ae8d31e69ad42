/*
 * Holds every window's layout as constant tables and hands one out by number. Each ControlEntry
 * row gives a control's id, kind and text, then four placement numbers and flags. Some Picture
 * rows also end in one further number. The three pages share one block of sentence-area rows,
 * pasted in by macro. The five panels are built from small macros for the topic combo box, the
 * hidden sub-topic radios and their labels. kTemplates ties each template number from Templates.h
 * to its size, caption, control table and the one shared picture source, and Get searches that
 * table in order.
 */
#include "Templates.h"

#include "framework/PictureSource.h"
#include "pictures/Pictures.h"

#include <QtGlobal>

namespace tavik {

namespace {

using K = ControlKind;

// The main window's rows. Id 1037 is also the first edit box of the sentence area. The two live in
// different tables, and Get chooses a table by its template number alone, never by control id.
constexpr ControlEntry kMainControls[] = {
    {1, K::DefPushButton, u"終了", 513, 2, 43, 17, TabStop},
    {1000, K::TabControl, u"", 1, 5, 565, 440, TabStop},
    {1037, K::Picture, u"", 428, 3, 78, 15, Notify, 149},
};

// The sentence area, the same on every page: five boxes, the header labels
// and the scroll bar.
// clang-format off
#define TAVIK_SENTENCE_AREA \
    {1037, K::Edit, u"", 167, 91, 380, 60, TabStop}, \
    {1038, K::Edit, u"", 167, 155, 380, 60, TabStop}, \
    {1039, K::Edit, u"", 167, 219, 380, 60, TabStop}, \
    {1040, K::Edit, u"", 167, 283, 380, 60, TabStop}, \
    {1041, K::Edit, u"", 167, 347, 380, 60, TabStop}, \
    {1034, K::Label, u"", 170, 9, 223, 9, Group}, \
    {1035, K::Label, u"0 件", 530, 9, 24, 9, AlignRight}, \
    {1036, K::Label, u"該当件数", 495, 9, 30, 9}, \
    {1033, K::ScrollBar, u"", 551, 28, 11, 380, TabStop | Disabled}
// clang-format on

constexpr ControlEntry kSubjectPageControls[] = {
    {-1, K::Picture, u"", 3, 5, 157, 17, 0, 134},
    {1003, K::RadioButton, u"中学1年", 10, 26, 40, 10, Group | TabStop},
    {1004, K::RadioButton, u"中学2年", 59, 26, 40, 10},
    {1005, K::RadioButton, u"中学3年", 108, 26, 40, 10},
    {1060, K::CheckBox, u"現行の学習指導要領で探す", 10, 36, 110, 9, TabStop | Group},
    {1011, K::Picture, u"", 3, 46, 157, 17, Notify | Group, 136},
    {1007, K::Picture, u"", 3, 68, 157, 17, Notify, 138},
    {1008, K::Picture, u"", 3, 90, 157, 17, Notify, 139},
    {1009, K::Picture, u"", 3, 112, 157, 17, Notify, 137},
    {1010, K::Picture, u"", 3, 134, 157, 17, Notify, 135},
    // The filters, in the band between the header and the first box.
    {1061, K::Label, u"観点", 170, 39, 20, 10, Group},
    {1062, K::RadioButton, u"すべて", 194, 39, 34, 10, Group | TabStop},
    {1063, K::RadioButton, u"知識・技能", 232, 39, 48, 10, Disabled},
    {1064, K::RadioButton, u"思考・判断・表現", 284, 39, 70, 10, Disabled},
    {1065, K::RadioButton, u"主体的に学習に取り組む態度", 358, 39, 106, 10, Disabled},
    {1066, K::Label, u"対象", 170, 59, 20, 10, Group},
    {1067, K::RadioButton, u"すべて", 194, 59, 34, 10, Group | TabStop},
    {1068, K::RadioButton, u"成果が表れている生徒向け", 232, 59, 100, 10, Disabled},
    {1069, K::RadioButton, u"成果が表れていない生徒向け", 336, 59, 106, 10, Disabled},
    TAVIK_SENTENCE_AREA,
};

// The target radios 1003 to 1005 lie where Templates::kTargetBlock is painted behind them. The
// aspect radios 1006 to 1013 follow with no flags. The quality check boxes 1017 to 1021 start
// disabled.
constexpr ControlEntry kOverallPageControls[] = {
    {-1, K::Picture, u"", 3, 5, 157, 17, 0, 143},
    {-1, K::Picture, u"", 3, 145, 157, 17, 0, 142},
    {-1, K::Picture, u"", 3, 225, 157, 17, 0, 141},
    {1003, K::RadioButton, u"成果が表れている生徒向け", 8, 33, 97, 10, Group},
    {1004, K::RadioButton, u"成果が表れていない生徒向け", 8, 48, 97, 10},
    {1005, K::RadioButton, u"成果にとらわれない文例", 8, 63, 87, 10},
    {1006, K::RadioButton, u"生活態度", 8, 169, 47, 10},
    {1007, K::RadioButton, u"忘れ物", 8, 185, 37, 10},
    {1008, K::RadioButton, u"遅刻・欠席", 8, 201, 46, 10},
    {1009, K::RadioButton, u"けじめ", 82, 169, 34, 10},
    {1010, K::RadioButton, u"挨拶・返事", 82, 185, 47, 10},
    {1011, K::RadioButton, u"交友関係", 82, 201, 41, 10},
    {1012, K::RadioButton, u"褒める文例", 8, 249, 44, 10},
    {1013, K::RadioButton, u"励ます文例", 82, 249, 45, 10},
    {1017, K::CheckBox, u"意欲・積極性", 8, 86, 52, 10, TabStop | Disabled},
    {1018, K::CheckBox, u"集中力", 8, 102, 37, 10, TabStop | Disabled},
    {1019, K::CheckBox, u"根気強さ", 8, 118, 41, 10, TabStop | Disabled},
    {1020, K::CheckBox, u"自主性", 82, 86, 37, 10, TabStop | Disabled},
    {1021, K::CheckBox, u"理解力", 82, 102, 37, 10, TabStop | Disabled},
    TAVIK_SENTENCE_AREA,
};

// Sixteen check boxes, ids 1017 to 1032, one per record item. Twelve of them stand in two columns
// of six, at x 8 and x 82, and two pairs sit under the lower pictures. Button 1001 at y 397 is
// where Templates::kButtonBand is painted.
constexpr ControlEntry kRecordPageControls[] = {
    {-1, K::Picture, u"", 3, 5, 157, 17, 0, 154},
    {-1, K::Picture, u"", 3, 29, 157, 17, 0, 130},
    {1017, K::CheckBox, u"明朗・快活", 8, 53, 46, 10, TabStop},
    {1018, K::CheckBox, u"温厚・穏和", 8, 69, 46, 10, TabStop},
    {1019, K::CheckBox, u"寛容・優しさ", 8, 85, 51, 10, TabStop},
    {1020, K::CheckBox, u"真面目・誠実", 8, 101, 57, 10, TabStop},
    {1021, K::CheckBox, u"協調性", 8, 117, 37, 10, TabStop},
    {1022, K::CheckBox, u"生活態度", 8, 133, 43, 10, TabStop},
    {1023, K::CheckBox, u"責任感", 82, 53, 37, 10, TabStop},
    {1024, K::CheckBox, u"積極性", 82, 69, 37, 10, TabStop},
    {1025, K::CheckBox, u"意志・信念", 82, 85, 48, 10, TabStop},
    {1026, K::CheckBox, u"指導力", 82, 101, 37, 10, TabStop},
    {1027, K::CheckBox, u"信頼・信望", 82, 117, 46, 10, TabStop},
    {1028, K::CheckBox, u"公正さ", 82, 133, 34, 10, TabStop},
    {-1, K::Picture, u"", 3, 160, 157, 17, 0, 131},
    {1029, K::CheckBox, u"成績優秀に関する記載がある", 8, 184, 98, 12, TabStop},
    {1030, K::CheckBox, u"学習意欲・向上心に関する記載がある", 8, 199, 123, 12, TabStop},
    {-1, K::Picture, u"", 3, 224, 157, 17, 0, 132},
    {1031, K::CheckBox, u"趣味・特技に関する記載がある", 8, 248, 102, 12, TabStop},
    {1032, K::CheckBox, u"校内外の活動に関する記載がある", 8, 263, 110, 12, TabStop},
    {1001, K::PushButton, u"全てのチェックを解除", 36, 397, 87, 16, TabStop},
    TAVIK_SENTENCE_AREA,
};

#undef TAVIK_SENTENCE_AREA

// The four panels other than social studies: a combo box of main topics,
// a column of hidden sub-topic radios and two labels.
// clang-format off
#define TAVIK_COMBO {1016, K::ComboBox, u"", 32, 3, 125, 100, TabStop}
// #n turns the argument into a string literal that joins u"Radio". TAVIK_RADIO(3, 58, 0) gives id
// 1005 and text u"Radio3". Every copy keeps Hidden, x 34 and width 122; only the id, y and extra
// flags change.
#define TAVIK_RADIO(n, y, flags) \
    {1002 + n, K::RadioButton, u"Radio" #n, 34, y, 122, 10, Hidden | (flags)}
// Only the sub-topic label's height changes per panel, so the label reaches to just above the
// panel's bottom. In the Japanese panel it starts at y 22 with h 93, ending at 115 in a panel 118
// high.
#define TAVIK_LABELS(h) \
    {1036, K::Label, u" 大項目 ", 2, 3, 30, 13, AlignCenter | Group}, \
    {1038, K::Label, u" 小項目 ", 2, 22, 30, h, AlignCenter | Group}
// clang-format on

constexpr ControlEntry kJapanesePanelControls[] = {
    TAVIK_COMBO,           TAVIK_RADIO(1, 26, Group), TAVIK_RADIO(2, 42, 0), TAVIK_RADIO(3, 58, 0),
    TAVIK_RADIO(4, 75, 0), TAVIK_RADIO(5, 92, 0),     TAVIK_LABELS(93),
};

// Six sub-topic radios, ids 1003 to 1008. The label of height 111 ends at 133 in a panel 138 high.
constexpr ControlEntry kMathematicsPanelControls[] = {
    TAVIK_COMBO,           TAVIK_RADIO(1, 26, Group), TAVIK_RADIO(2, 42, 0),  TAVIK_RADIO(3, 58, 0),
    TAVIK_RADIO(4, 75, 0), TAVIK_RADIO(5, 92, 0),     TAVIK_RADIO(6, 109, 0), TAVIK_LABELS(111),
};

// The fourth radio only for today's tables, whose science lists run to four.
constexpr ControlEntry kSciencePanelControls[] = {
    TAVIK_COMBO,           TAVIK_RADIO(1, 26, Group), TAVIK_RADIO(2, 42, 0),
    TAVIK_RADIO(3, 58, 0), TAVIK_RADIO(4, 75, 0),     TAVIK_LABELS(59),
};

// Eleven sub-topic radios, ids 1003 to 1013, stepped about 16 apart. The label ends at 22 + 190 =
// 212 in a panel 218 high.
constexpr ControlEntry kEnglishPanelControls[] = {
    TAVIK_COMBO,
    TAVIK_RADIO(1, 26, Group),
    TAVIK_RADIO(2, 42, 0),
    TAVIK_RADIO(3, 58, 0),
    TAVIK_RADIO(4, 75, 0),
    TAVIK_RADIO(5, 92, 0),
    TAVIK_RADIO(6, 109, 0),
    TAVIK_RADIO(7, 125, 0),
    TAVIK_RADIO(8, 141, 0),
    TAVIK_RADIO(9, 157, 0),
    TAVIK_RADIO(10, 173, 0),
    TAVIK_RADIO(11, 189, 0),
    TAVIK_LABELS(190),
};

// Field radios 1007 to 1009 and the 分野 label take the top band. So the combo box, labels and
// sub-topic radios all sit 22 lower than in the other panels: the combo box is at 25, not 3, and
// the first radio at 48, not 26. Here the sub-topic radios run 1003 to 1006, below the field
// radios' ids.
constexpr ControlEntry kSocialStudiesPanelControls[] = {
    {1007, K::RadioButton, u"地理", 38, 6, 32, 10, Group},
    {1008, K::RadioButton, u"歴史", 75, 6, 32, 10},
    {1009, K::RadioButton, u"公民", 111, 6, 32, 10},
    {1036, K::Label, u" 大項目 ", 2, 25, 30, 13, AlignCenter | Group},
    {1038, K::Label, u" 小項目 ", 2, 44, 30, 76, AlignCenter | Group},
    {1016, K::ComboBox, u"", 32, 25, 125, 100, TabStop},
    TAVIK_RADIO(1, 48, Group),
    TAVIK_RADIO(2, 64, 0),
    TAVIK_RADIO(3, 80, 0),
    TAVIK_RADIO(4, 96, 0),
    {1037, K::Label, u" 分野 ", 2, 3, 30, 16, AlignCenter | Group},
};

#undef TAVIK_COMBO
#undef TAVIK_RADIO
#undef TAVIK_LABELS

// The pictures drawn in code (Pictures.h).
constexpr PictureSource kPictures{&Pictures::NativeSize, &Pictures::Text, &Pictures::Paint};

// Each row gives a template's width and height in the same units as its controls. The three pages
// are 565 by 420. The panels are all 158 wide, with a height that grows with their radio count.
// Template numbers must stay distinct, because Get returns the first row that matches.
constexpr DialogTemplate kTemplates[] = {
    {Templates::kMain, 567, 446, u"Tavik", kMainControls, &kPictures},
    {Templates::kSubjectPage, 565, 420, u"", kSubjectPageControls, &kPictures},
    {Templates::kOverallPage, 565, 420, u"", kOverallPageControls, &kPictures},
    {Templates::kRecordPage, 565, 420, u"", kRecordPageControls, &kPictures},
    {Templates::kJapanesePanel, 158, 118, u"", kJapanesePanelControls, &kPictures},
    {Templates::kMathematicsPanel, 158, 138, u"", kMathematicsPanelControls, &kPictures},
    {Templates::kSciencePanel, 158, 86, u"", kSciencePanelControls, &kPictures},
    {Templates::kSocialStudiesPanel, 158, 131, u"", kSocialStudiesPanelControls, &kPictures},
    {Templates::kEnglishPanel, 158, 218, u"", kEnglishPanelControls, &kPictures},
};

} // namespace

// Walks the nine rows in order and returns a reference to static storage, which stays valid for
// the program's life. qFatal does not return, so no value is needed after it.
const DialogTemplate &Templates::Get(int id)
{
    for (const DialogTemplate &t : kTemplates) {
        if (t.id == id)
            return t;
    }
    // A programming error: say which number, in every build.
    qFatal("There is no dialog template %d", id);
}

} // namespace tavik
