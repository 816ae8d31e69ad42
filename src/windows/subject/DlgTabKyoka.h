// The page of the first tab, "教科別文例　": grade radios, five subject
// buttons stacked like an accordion with a panel under the open one, and
// the sentence area.
//
// Data flow: a subject button, a grade radio or a panel's refresh command
// (a command numbered like the subject) makes the page read the grade and
// the panel's selection, compose the lookup key and show the new match list.
// The page remembers per subject the first entry shown, so coming back to a
// subject shows its list where it was left. Before any subject is chosen,
// words in the keyword field alone decide: the page lists the matching
// sentences of the checked grade in all five subjects.
//
// A check box chooses the topic tables of today's course of study in place
// of the former ones; switching closes the open panel and clears the subject
// selection as a grade change does. Two rows of radios above the sentence
// boxes narrow whatever the page lists by 観点 and by 対象 (the student the
// remark is for); a choice that would list nothing is disabled.
#pragma once

#include "DlgKyokaEng.h"
#include "DlgKyokaKokugo.h"
#include "DlgKyokaRika.h"
#include "DlgKyokaShakai.h"
#include "DlgKyokaSugaku.h"
#include "core/subject/RemarkFilter.h"
#include "core/subject/SubjectLookup.h"
#include "core/topics/TopicTables.h"
#include "windows/common/PageDialog.h"

#include <QPoint>

namespace tavik {

class CDlgTabKyoka : public CPageDialog
{
    Q_OBJECT

public:
    static constexpr int kFirstGrade = 1003;
    static constexpr int kGradeCount = 3;
    // The button of each subject, in subject order.
    static constexpr int kSubjectButtons[TopicTables::kSubjectCount] = {1011, 1007, 1008, 1009,
                                                                        1010};
    // The buttons of mathematics to English, the ones that move.
    static constexpr int kFirstMovingButton = 1007;
    static constexpr int kMovingButtonCount = 4;
    // "現行の学習指導要領で探す"
    static constexpr int kCurrentSetBox = 1060;
    // The filter rows: a label, then すべて and the choices.
    static constexpr int kAspectLabel = 1061;
    static constexpr int kFirstAspect = 1062;
    static constexpr int kTargetLabel = 1066;
    static constexpr int kFirstTarget = 1067;

    // The compiled-in catalogue by default; tests hand in fixtures.
    explicit CDlgTabKyoka(const SubjectLookup &lookup = SubjectLookup());
    ~CDlgTabKyoka() override;

    // The panel of subject 1 to 5, or nullptr where it was not created.
    CDlgKyokaPanel *Panel(int subject) const;

    CtlColor OnCtlColor(QWidget *control) override;

    // Index of the checked grade radio, -1 for none.
    int m_nGrade = 0;
    // The subject whose panel is open, 0 before the first subject button.
    int m_nSubject = TopicTables::kNoSubject;
    // Per subject 1 to 5 (at index subject - 1), the first entry last shown.
    int m_nTopIndex[TopicTables::kSubjectCount] = {};
    // 1 while the check box chooses today's topic tables.
    int m_bCurrentSet = 0;
    // Radio positions of the two filter rows, 0 (すべて) at start.
    int m_nAspect = RemarkFilter::kAll;
    int m_nTarget = RemarkFilter::kAll;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange &dx) override;
    void OnCommand(int id, int code) override;
    void OnPaint(QPainter &painter) override;
    void OnFirstEntryChanged(int first) override;
    void OnFiltersChanged() override;

private:
    void OnSubjectButton(int subject);
    void OnPanelChanged(int subject);
    void OnGradeChanged();
    void OnTopicSetChanged();
    void OnFilterChanged();
    TopicSet Set() const { return m_bCurrentSet ? TopicSet::Current : TopicSet::Former; }
    // The last steps of every rebuild: the words, then the filters, whose
    // radios are enabled where a choice would list something.
    void NarrowList();
    // The list of subject k for the key, narrowed by the words, shown from
    // the subject's remembered first entry.
    void ShowSubjectList(int subject, const LookupKey &key);
    // With no subject chosen: the words alone decide, for the checked grade.
    void ShowWordsOnlyList();

    // Saves the panel's controls and composes the key of its selection.
    LookupKey PanelKey(int subject);
    CDlgKyokaPanel *PanelObject(int subject) const;
    void MoveButtons(int subject);
    // Buttons 1007 to 1010 back home, every panel hidden.
    void ClosePanels();
    // Puts each panel's controls after its subject button in the tab order.
    void ChainPanels();

    SubjectLookup m_lookup;
    MatchList m_strMatch;

    CDlgKyokaKokugo m_dlgKokugo;
    CDlgKyokaSugaku m_dlgSugaku;
    CDlgKyokaRika m_dlgRika;
    CDlgKyokaShakai m_dlgShakai;
    CDlgKyokaEng m_dlgEng;
    // Panels 1 to m_nPanels were created; creation stops at the first failure.
    int m_nPanels = 0;

    QPoint m_ptHome[kMovingButtonCount];
};

} // namespace tavik
