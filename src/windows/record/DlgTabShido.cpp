#include "DlgTabShido.h"

#include "framework/DataExchange.h"
#include "framework/Fonts.h"
#include "windows/templates/Templates.h"

#include <QAbstractButton>
#include <QPainter>

#include <algorithm>

namespace tavik {

CDlgTabShido::CDlgTabShido(Catalogue catalogue)
    : CPageDialog(Templates::Get(Templates::kRecordPage), kPanelColor), m_catalogue(catalogue)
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
    CPageDialog::OnInitDialog();
    // The catalogue came with the constructor: compiled in, nothing to fill.
    m_brushPanel = kPanelColor;
    m_fontItem = Fonts::Dialog();
    for (int i = 0; i < kItemCount; ++i)
        GetDlgItem(kFirstItem + i)->setFont(m_fontItem);
    InitSentenceArea();
    return true;
}

void CDlgTabShido::OnCommand(int id, int code)
{
    if (code == BN_CLICKED && id >= kFirstItem && id < kFirstItem + kItemCount)
        OnItemClicked();
    else if (code == BN_CLICKED && id == kClearAllButton)
        OnClearAll();
    else
        CPageDialog::OnCommand(id, code);
}

std::u16string CDlgTabShido::MakeSelectionPattern()
{
    UpdateData(true);
    return RecordMatching::SelectionPattern(m_nItemCheck);
}

void CDlgTabShido::RebuildMatches()
{
    RecordMatching::Rebuild(m_catalogue, MakeSelectionPattern(), m_matchList);
    KeepFilterMatches(m_matchList);
    // Every rebuild starts again at the first entry.
    ShowMatchList(m_matchList, 0);
}

void CDlgTabShido::UpdateItemBoxes()
{
    const auto enabled = RecordMatching::EnabledItems(MakeSelectionPattern(), m_matchList);
    for (int i = 0; i < kItemCount; ++i)
        GetDlgItem(kFirstItem + i)->setEnabled(enabled[static_cast<std::size_t>(i)]);
}

void CDlgTabShido::EnableItemBoxes()
{
    for (int i = 0; i < kItemCount; ++i)
        GetDlgItem(kFirstItem + i)->setEnabled(true);
}

void CDlgTabShido::OnItemClicked()
{
    UpdateData(true);
    Refresh();
}

void CDlgTabShido::Refresh()
{
    if (Keywords().empty() && std::all_of(m_nItemCheck.begin(), m_nItemCheck.end(),
                                          [](int check) { return check == 0; })) {
        ShowNoMatches();
        // As in the idle state: a box that the last rebuild disabled would
        // otherwise stay out of reach with nothing ticked.
        EnableItemBoxes();
        return;
    }
    RebuildMatches();
    UpdateItemBoxes();
}

void CDlgTabShido::OnClearAll()
{
    // Setting the state raises no click.
    for (int i = 0; i < kItemCount; ++i)
        Item<QAbstractButton>(kFirstItem + i)->setChecked(false);
    EnableItemBoxes();
    UpdateData(true);
    Refresh();
}

void CDlgTabShido::OnFiltersChanged()
{
    UpdateData(true);
    Refresh();
}

CtlColor CDlgTabShido::OnCtlColor(QWidget *control)
{
    // Every control that asks is drawn as a static one: the panel colour.
    return SentenceAreaColor(control, {QColor(), m_brushPanel, m_brushPanel});
}

void CDlgTabShido::OnPaint(QPainter &painter)
{
    PaintPanelAndHeader(painter);
    // The band behind the clear-all button.
    painter.fillRect(QRect(3, 588, 276, 40), kButtonBandColor);
}

} // namespace tavik
