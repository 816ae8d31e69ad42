// The page of the second tab, "総合所見文例　": eleven radios in one group
// (three targets, eight aspects), five quality boxes that narrow a target's
// list, and the sentence area.
//
// Every click reads the controls into the members once, rebuilds the match
// list with OverallSelection and shows it from its first entry; a quality
// click then enables only the boxes that can still narrow the list. Before
// any radio is clicked, words in the keyword field alone decide: the page
// lists every remark that contains them.
#pragma once

#include "core/Catalogues.h"
#include "core/overall/OverallSelection.h"
#include "windows/common/CheckBoxPage.h"

#include <QColor>

#include <array>
#include <string>

namespace tavik {

class CDlgTabTsuchi : public CCheckBoxPage
{
    Q_OBJECT

public:
    static constexpr int kFirstRadio = 1003;
    static constexpr int kLastTarget = 1005;
    static constexpr int kLastRadio = 1013;
    static constexpr int kFirstQuality = 1017;
    static constexpr int kQualityCount = OverallSelection::kQualityCount;

    // The compiled-in catalogue by default; tests hand in fixtures.
    explicit CDlgTabTsuchi(Catalogue catalogue = Catalogues::Overall());
    ~CDlgTabTsuchi() override;

    CtlColor OnCtlColor(QWidget *control) override;

protected:
    void DoDataExchange(CDataExchange &dx) override;
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;
    void OnPaint(QPainter &painter) override;
    void OnFiltersChanged() override;

private:
    // From the members as last read.
    void RebuildMatches();
    void UpdateQualityBoxes();
    void OnTargetClicked();
    void OnAspectClicked();
    void OnQualityClicked();

    QColor m_brushTarget;

    // The radio among 1003 to 1013 in identifier order, -1 for none: none at
    // start, and no list is built until the first click.
    int m_nRadio = -1;
    std::array<int, kQualityCount> m_nQualityCheck{};
    // Character q is '1' where quality box 1017 + q is ticked.
    std::u16string m_strQuality;
};

} // namespace tavik
