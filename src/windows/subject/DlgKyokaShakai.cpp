#include "DlgKyokaShakai.h"

#include "core/topics/TopicTables.h"
#include "framework/DataExchange.h"
#include "windows/templates/Templates.h"

#include <QComboBox>

namespace tavik {

namespace {

constexpr int kFieldCount = 3;

} // namespace

CDlgKyokaShakai::CDlgKyokaShakai()
    : CDlgKyokaPanel(Templates::kSocialStudiesPanel, TopicTables::kSocialStudies)
{}

CDlgKyokaShakai::~CDlgKyokaShakai() = default;

bool CDlgKyokaShakai::OnInitDialog()
{
    CDlgKyokaPanel::OnInitDialog();
    NameRadioGroup(kFirstField, kFieldLabel);
    // "地理" is checked: fill its list as a click on it would.
    OnBnClickedField();
    return true;
}

void CDlgKyokaShakai::InitTopics()
{
    // The list waits for the field.
    m_nField = 0;
    m_nTopic = -1;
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
    RemoveAllTopics();
    // The page sees the emptied list first (its own save gives m_nTopic -1),
    // then the field's list at its prompt; each save sets the members.
    SendRefresh();
    AppendTopics(m_nField);
    TopicCombo()->setCurrentIndex(0);
    SendRefresh();
}

void CDlgKyokaShakai::ClearField()
{
    m_nField = -1;
    m_nSubTopic = -1;
    UpdateData(false);
    ClearSubTopics();
    RemoveAllTopics();
    update();
}

void CDlgKyokaShakai::OnPromptChosen()
{
    // The list and its selection stay as they are.
    m_nSubTopic = -1;
    UpdateData(false);
    ClearSubTopics();
    SendRefresh();
}

std::vector<QRect> CDlgKyokaShakai::Frames() const
{
    // The field frame leaves the combo box's first pixel column to the panel.
    return {FrameBeside(kFieldLabel).adjusted(1, 0, 0, 0), FrameBeside(kSubTopicLabel)};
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
