#include "DlgKyokaShakai.h"

#include "core/topics/TopicTables.h"
#include "framework/DataExchange.h"
#include "windows/templates/Templates.h"

#include <QComboBox>

namespace tavik {

namespace {

constexpr int kFieldCount = 3;

// The frames behind the field radios and behind the sub-topic radios: the
// width of the combo box, the height of the label beside each.
constexpr QRect kFrames[] = {QRect(57, 5, 218, 24), QRect(56, 66, 219, 114)};

} // namespace

CDlgKyokaShakai::CDlgKyokaShakai()
    : CDlgKyokaPanel(Templates::kSocialStudiesPanel, TopicTables::kSocialStudies)
{}

CDlgKyokaShakai::~CDlgKyokaShakai() = default;

bool CDlgKyokaShakai::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_nSubTopic = -1;
    m_nField = 0;
    m_nTopic = -1;
    UpdateData(false);
    CreateBrushesAndFont();
    LabelControls();
    NameRadioGroup(kFirstField, kFieldLabel);
    m_nHover = 0;
    // "地理" is checked: fill its list as a click on it would.
    OnBnClickedField();
    return true;
}

void CDlgKyokaShakai::DoDataExchange(CDataExchange &dx)
{
    CDlgKyokaPanel::DoDataExchange(dx);
    DDX_Radio(dx, kFirstField, m_nField);
}

void CDlgKyokaShakai::OnCommand(int id, int code)
{
    if (IsFieldRadio(id) && code == BN_CLICKED)
        OnBnClickedField();
    else
        CDlgKyokaPanel::OnCommand(id, code);
}

void CDlgKyokaShakai::OnBnClickedField()
{
    UpdateData(true);
    m_nSubTopic = -1;
    UpdateData(false);
    ClearSubTopics();
    UpdateData(true);
    RemoveAllTopics();
    // The page sees the emptied list first (its own save gives m_nTopic -1).
    SendRefresh();
    AppendTopics(m_nField);
    m_nSubTopic = -1;
    TopicCombo()->setCurrentIndex(0);
    UpdateData(true);
    SendRefresh();
}

void CDlgKyokaShakai::ClearField()
{
    m_nField = -1;
    m_nSubTopic = -1;
    UpdateData(false);
    ClearSubTopics();
    UpdateData(true);
    RemoveAllTopics();
    update();
}

void CDlgKyokaShakai::OnPromptChosen()
{
    // The list and its selection stay as they are.
    m_nSubTopic = -1;
    UpdateData(false);
    ClearSubTopics();
    UpdateData(true);
    SendRefresh();
}

std::span<const QRect> CDlgKyokaShakai::Frames() const
{
    return kFrames;
}

bool CDlgKyokaShakai::IsLabel(int id) const
{
    return CDlgKyokaPanel::IsLabel(id) || id == kFieldLabel;
}

bool CDlgKyokaShakai::IsHoverRadio(int id) const
{
    return CDlgKyokaPanel::IsHoverRadio(id) || IsFieldRadio(id);
}

bool CDlgKyokaShakai::IsFieldRadio(int id) const
{
    return id >= kFirstField && id < kFirstField + kFieldCount;
}

} // namespace tavik
