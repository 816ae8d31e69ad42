#include "DlgTabTsuchi.h"

#include "framework/DataExchange.h"
#include "framework/Fonts.h"
#include "windows/templates/Templates.h"

#include <QAbstractButton>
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
    : CPageDialog(Templates::Get(Templates::kOverallPage), kPanelColor), m_catalogue(catalogue)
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
    CPageDialog::OnInitDialog();
    // The catalogue came with the constructor: compiled in, nothing to fill.
    m_brushPanel = kPanelColor;
    m_brushTarget = kTargetColor;
    m_fontItem = Fonts::Dialog();
    for (int id = kFirstRadio; id <= kLastRadio; ++id)
        GetDlgItem(id)->setFont(m_fontItem);
    for (int q = 0; q < kQualityCount; ++q)
        GetDlgItem(kFirstQuality + q)->setFont(m_fontItem);
    InitSentenceArea();
    return true;
}

void CDlgTabTsuchi::OnCommand(int id, int code)
{
    if (code != BN_CLICKED) {
        CPageDialog::OnCommand(id, code);
        return;
    }
    if (id >= kFirstRadio && id <= kLastTarget)
        OnTargetClicked();
    else if (id > kLastTarget && id <= kLastRadio)
        OnAspectClicked();
    else if (IsQualityBox(id))
        OnQualityClicked();
    else
        CPageDialog::OnCommand(id, code);
}

void CDlgTabTsuchi::MakeQualityPattern()
{
    UpdateData(true);
    m_strQuality = OverallSelection::QualityPattern(m_nQualityCheck);
}

void CDlgTabTsuchi::RebuildMatches()
{
    MakeQualityPattern();
    OverallSelection::Rebuild(m_catalogue, m_nRadio, m_strQuality, m_matchList);
    if (m_nRadio < 0 && !Keywords().empty()) {
        m_matchList.Clear();
        for (const CatalogueEntry &entry : m_catalogue)
            m_matchList.Append(entry);
    }
    KeepFilterMatches(m_matchList);
    // Every rebuild starts again at the first entry.
    ShowMatchList(m_matchList, 0);
}

void CDlgTabTsuchi::UpdateQualityBoxes()
{
    MakeQualityPattern();
    const auto enabled = OverallSelection::EnabledQualities(m_strQuality, m_matchList);
    for (int q = 0; q < kQualityCount; ++q)
        GetDlgItem(kFirstQuality + q)->setEnabled(enabled[static_cast<std::size_t>(q)]);
}

void CDlgTabTsuchi::EnableQualityBoxes(bool enable)
{
    for (int q = 0; q < kQualityCount; ++q)
        GetDlgItem(kFirstQuality + q)->setEnabled(enable);
}

void CDlgTabTsuchi::UncheckQualityBoxes()
{
    // Setting the state raises no click.
    for (int q = 0; q < kQualityCount; ++q)
        Item<QAbstractButton>(kFirstQuality + q)->setChecked(false);
}

void CDlgTabTsuchi::OnTargetClicked()
{
    // Also when the radio was checked already: the qualities start afresh.
    UpdateData(true);
    EnableQualityBoxes(true);
    UncheckQualityBoxes();
    RebuildMatches();
}

void CDlgTabTsuchi::OnAspectClicked()
{
    UpdateData(true);
    EnableQualityBoxes(false);
    UncheckQualityBoxes();
    RebuildMatches();
}

void CDlgTabTsuchi::OnQualityClicked()
{
    RebuildMatches();
    UpdateQualityBoxes();
}

void CDlgTabTsuchi::OnFiltersChanged()
{
    RebuildMatches();
    // The quality boxes take part only under a target radio. The list they
    // were last set for has changed: a box left disabled could narrow the
    // new list.
    if (OverallSelection::IsTarget(m_nRadio))
        UpdateQualityBoxes();
}

CtlColor CDlgTabTsuchi::OnCtlColor(QWidget *control)
{
    // Every control that asks is drawn as a static one: the panel colour.
    CtlColor color{QColor(), m_brushPanel, m_brushPanel};
    color = SentenceAreaColor(control, color);
    const int id = control->objectName().toInt();
    if (IsQualityBox(id))
        color = {color.text, m_brushPanel, m_brushPanel};
    if (id >= kFirstRadio && id <= kLastTarget)
        color = {color.text, m_brushTarget, m_brushTarget};
    return color;
}

void CDlgTabTsuchi::OnPaint(QPainter &painter)
{
    PaintPanelAndHeader(painter);
    // The block behind the three target radios.
    painter.fillRect(QRect(5, 44, 274, 74), kTargetColor);
}

} // namespace tavik
