/*
 * Runs the record page: each item click, clear-all click or filter change first reads every box
 * into m_nItemCheck with UpdateData(true), and only then calls Refresh, which builds the list from
 * those members and the keyword words. Other commands, and clicks outside the item range, go to
 * CCheckBoxPage.
 */
#include "DlgTabShido.h"

#include "framework/DataExchange.h"
#include "windows/common/Colours.h"
#include "windows/templates/Templates.h"

#include <QPainter>

#include <algorithm>

namespace tavik {

CDlgTabShido::CDlgTabShido(Catalogue catalogue)
    : CCheckBoxPage(Templates::Get(Templates::kRecordPage), Colours::kRecordColumn, catalogue)
{}

CDlgTabShido::~CDlgTabShido() = default;

void CDlgTabShido::DoDataExchange(CDataExchange &dx)
{
    for (int i = 0; i < kItemCount; ++i)
        DDX_Check(dx, kFirstItem + i, m_nItemCheck[static_cast<std::size_t>(i)]);
    ExchangeSentenceArea(dx);
}

bool CDlgTabShido::OnInitDialog()
{
    CCheckBoxPage::OnInitDialog();
    // The catalogue came with the constructor: compiled in, nothing to fill.
    m_brushButtonBand = Colours::kSlate;
    InitItemFont(kFirstItem, kFirstItem + kItemCount - 1);
    InitSentenceArea();
    return true;
}

void CDlgTabShido::OnCommand(int id, int code)
{
    // Only a click on an identifier from kFirstItem to kFirstItem + kItemCount - 1 counts as an
    // item; any other notification from those boxes falls through to the base class.
    if (code == BN_CLICKED && id >= kFirstItem && id < kFirstItem + kItemCount)
        OnItemClicked();
    else if (code == BN_CLICKED && id == kClearAllButton)
        OnClearAll();
    else
        CCheckBoxPage::OnCommand(id, code);
}

void CDlgTabShido::OnItemClicked()
{
    UpdateData(true);
    Refresh();
}

void CDlgTabShido::Refresh()
{
    // A box counts as ticked for any nonzero check state.
    const bool ticked =
        std::any_of(m_nItemCheck.begin(), m_nItemCheck.end(), [](int check) { return check != 0; });
    if (!ticked && Keywords().empty()) {
        ShowNoMatches();
        // As in the idle state: a box that the last rebuild disabled would
        // otherwise stay out of reach with nothing ticked.
        EnableBoxes(kFirstItem, kItemCount, true);
        return;
    }
    // Built even when nothing is ticked, because EnabledItems below needs the same pattern for the
    // words-only list.
    const std::u16string selection = RecordMatching::SelectionPattern(m_nItemCheck);
    // Past the early return, an empty tick set means the keyword words are not empty, so the words
    // alone build the list.
    if (ticked)
        RecordMatching::Rebuild(m_catalogue, selection, m_matchList);
    else
        ListWordsAlone();
    // The filters trim the list on both paths, before it is shown.
    KeepFilterMatches(m_matchList);
    // Every rebuild starts again at the first entry.
    ShowMatchList(m_matchList, 0);
    EnableBoxes(kFirstItem, RecordMatching::EnabledItems(selection, m_matchList));
}

void CDlgTabShido::OnClearAll()
{
    // The boxes are unticked and enabled before UpdateData(true), so the members read all zero;
    // Refresh then shows the empty list unless keyword words are present.
    UncheckBoxes(kFirstItem, kItemCount);
    EnableBoxes(kFirstItem, kItemCount, true);
    UpdateData(true);
    Refresh();
}

void CDlgTabShido::OnFiltersChanged()
{
    UpdateData(true);
    Refresh();
}

void CDlgTabShido::OnPaint(QPainter &painter)
{
    PaintPanelAndHeader(painter);
    painter.fillRect(Templates::kButtonBand, m_brushButtonBand);
}

} // namespace tavik
