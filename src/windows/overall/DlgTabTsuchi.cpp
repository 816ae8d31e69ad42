#include "DlgTabTsuchi.h"

#include "framework/DataExchange.h"
#include "windows/common/Colours.h"
#include "windows/templates/Templates.h"

#include <QPainter>

namespace tavik {

namespace {

bool IsQualityBox(int id)
{
    return id >= CDlgTabTsuchi::kFirstQuality &&
           id < CDlgTabTsuchi::kFirstQuality + CDlgTabTsuchi::kQualityCount;
}

} // namespace

CDlgTabTsuchi::CDlgTabTsuchi(Catalogue catalogue)
    : CCheckBoxPage(Templates::Get(Templates::kOverallPage), Colours::kOverallColumn, catalogue)
{}

CDlgTabTsuchi::~CDlgTabTsuchi() = default;

void CDlgTabTsuchi::DoDataExchange(CDataExchange &dx)
{
    DDX_Radio(dx, kFirstRadio, m_nRadio);
    for (int q = 0; q < kQualityCount; ++q)
        DDX_Check(dx, kFirstQuality + q, m_nQualityCheck[static_cast<std::size_t>(q)]);
    // The scroll bar and the sentence boxes.
    ExchangeSentenceArea(dx);
}

bool CDlgTabTsuchi::OnInitDialog()
{
    CCheckBoxPage::OnInitDialog();
    // The catalogue came with the constructor: compiled in, nothing to fill.
    m_brushTarget = Colours::kOverallTarget;
    InitItemFont(kFirstRadio, kLastRadio);
    InitItemFont(kFirstQuality, kFirstQuality + kQualityCount - 1);
    InitSentenceArea();
    return true;
}

void CDlgTabTsuchi::OnCommand(int id, int code)
{
    if (code != BN_CLICKED) {
        CCheckBoxPage::OnCommand(id, code);
        return;
    }
    if (id >= kFirstRadio && id <= kLastTarget)
        OnTargetClicked();
    else if (id > kLastTarget && id <= kLastRadio)
        OnAspectClicked();
    else if (IsQualityBox(id))
        OnQualityClicked();
    else
        CCheckBoxPage::OnCommand(id, code);
}

void CDlgTabTsuchi::RebuildMatches()
{
    m_strQuality = OverallSelection::QualityPattern(m_nQualityCheck);
    if (m_nRadio < 0)
        ListWordsAlone();
    else
        OverallSelection::Rebuild(m_catalogue, m_nRadio, m_strQuality, m_matchList);
    KeepFilterMatches(m_matchList);
    // Every rebuild starts again at the first entry.
    ShowMatchList(m_matchList, 0);
}

void CDlgTabTsuchi::UpdateQualityBoxes()
{
    EnableBoxes(kFirstQuality, OverallSelection::EnabledQualities(m_strQuality, m_matchList));
}

void CDlgTabTsuchi::OnTargetClicked()
{
    // Also when the radio was checked already: the qualities start afresh,
    // so the controls are read once they are unticked.
    EnableBoxes(kFirstQuality, kQualityCount, true);
    UncheckBoxes(kFirstQuality, kQualityCount);
    UpdateData(true);
    RebuildMatches();
}

void CDlgTabTsuchi::OnAspectClicked()
{
    EnableBoxes(kFirstQuality, kQualityCount, false);
    UncheckBoxes(kFirstQuality, kQualityCount);
    UpdateData(true);
    RebuildMatches();
}

void CDlgTabTsuchi::OnQualityClicked()
{
    UpdateData(true);
    RebuildMatches();
    UpdateQualityBoxes();
}

void CDlgTabTsuchi::OnFiltersChanged()
{
    UpdateData(true);
    RebuildMatches();
    // The quality boxes take part only under a target radio. The list they
    // were last set for has changed: a box left disabled could narrow the
    // new list.
    if (OverallSelection::IsTarget(m_nRadio))
        UpdateQualityBoxes();
}

CtlColor CDlgTabTsuchi::OnCtlColor(QWidget *control)
{
    CtlColor color = CCheckBoxPage::OnCtlColor(control);
    const int id = control->objectName().toInt();
    if (id >= kFirstRadio && id <= kLastTarget)
        color = {color.text, m_brushTarget, m_brushTarget};
    return color;
}

void CDlgTabTsuchi::OnPaint(QPainter &painter)
{
    PaintPanelAndHeader(painter);
    painter.fillRect(Templates::kTargetBlock, m_brushTarget);
}

} // namespace tavik
