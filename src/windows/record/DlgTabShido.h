// The page of the third tab, "指導要録・調査書所見文例　": sixteen item boxes
// whose ticks intersect, a button that clears them, and the sentence area.
//
// Every tick or untick reads the sixteen boxes once; with something ticked
// the page rebuilds the match list with RecordMatching, shows it from its
// first entry and enables only the boxes that can still narrow it. With
// nothing ticked it shows the empty list and offers every box again, unless
// words in the keyword field are there to decide alone: then it lists every
// remark that contains them.
#pragma once

#include "core/Catalogues.h"
#include "core/record/RecordMatching.h"
#include "windows/common/CheckBoxPage.h"

#include <QColor>

#include <array>

namespace tavik {

class CDlgTabShido : public CCheckBoxPage
{
    Q_OBJECT

public:
    static constexpr int kClearAllButton = 1001;
    static constexpr int kFirstItem = 1017;
    static constexpr int kItemCount = RecordMatching::kItemCount;

    // The compiled-in catalogue by default; tests hand in fixtures.
    explicit CDlgTabShido(Catalogue catalogue = Catalogues::Record());
    ~CDlgTabShido() override;

protected:
    void DoDataExchange(CDataExchange &dx) override;
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;
    void OnPaint(QPainter &painter) override;
    void OnFiltersChanged() override;

private:
    void OnItemClicked();
    // The list for the ticks as last read and the words.
    void Refresh();
    void OnClearAll();

    QColor m_brushButtonBand;
    std::array<int, kItemCount> m_nItemCheck{};
};

} // namespace tavik
