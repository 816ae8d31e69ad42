/*
 * Runs a subject panel: a topic combo box whose entry 0 is a prompt, and a radio group relabelled
 * with the chosen topic's sub-topics. A topic change reads the controls, looks the topic up for
 * the grade or field and the current topic set, shows its sub-topics, writes the members back and
 * asks the parent page to refresh by sending it the subject as a command; choosing the prompt
 * resets the panel instead. SetTopicSet can grow the panel for a longer sub-topic list, and cursor
 * tracking highlights the radio under the pointer.
 */
#include "DlgKyokaPanel.h"

#include "core/topics/TopicTables.h"
#include "framework/DataExchange.h"
#include "framework/Fonts.h"
#include "windows/common/Colours.h"
#include "windows/templates/Templates.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <vector>

namespace tavik {

namespace {

// Copies the UTF-16 view into an owned QString, so the result does not depend on the view's
// storage.
QString ToQString(std::u16string_view text)
{
    return QStringView(text).toString();
}

} // namespace

CDlgKyokaPanel::CDlgKyokaPanel(int templateId, int subject)
    : CDialog(Templates::Get(templateId)), m_subject(subject)
{}

CDlgKyokaPanel::~CDlgKyokaPanel() = default;

bool CDlgKyokaPanel::OnInitDialog()
{
    CDialog::OnInitDialog();
    InitTopics();
    // InitTopics has filled the combo and set m_nTopic to 0, so UpdateData(false) selects the
    // prompt and leaves every radio unchecked.
    m_nSubTopic = -1;
    UpdateData(false);
    CreateBrushesAndFont();
    LabelControls();
    // Hover numbers are 1-based; 0 means no radio is highlighted.
    m_nHover = 0;
    return true;
}

void CDlgKyokaPanel::InitTopics()
{
    // m_nGrade is still 0 here: the first-year list (Japanese and English
    // have one list for every grade).
    AppendTopics(m_nGrade);
    m_nTopic = 0;
}

void CDlgKyokaPanel::LabelControls()
{
    // Assistive technology names the combo box by the caption beside it.
    Item<QLabel>(kTopicLabel)->setBuddy(TopicCombo());
    NameRadioGroup(kFirstSubTopic, kSubTopicLabel);
}

void CDlgKyokaPanel::DoDataExchange(CDataExchange &dx)
{
    DDX_CBIndex(dx, kTopicCombo, m_nTopic);
    DDX_Radio(dx, kFirstSubTopic, m_nSubTopic);
}

bool CDlgKyokaPanel::PreTranslateMessage(QKeyEvent *event)
{
    return IsBackEnterEscape(event);
}

void CDlgKyokaPanel::OnCommand(int id, int code)
{
    if (id == kTopicCombo && code == CBN_SELCHANGE)
        OnCbnSelchangeTopic();
    else if (IsSubTopicRadio(id) && code == BN_CLICKED)
        OnBnClickedSubTopic();
    else
        CDialog::OnCommand(id, code);
}

void CDlgKyokaPanel::OnCbnSelchangeTopic()
{
    UpdateData(true);
    // Index 0 is the prompt that AppendTopics adds first, and -1 means no selection; both reset
    // the panel.
    if (m_nTopic <= 0) {
        OnPromptChosen();
    } else {
        const int gradeOrField = GradeOrField();
        // Outside 0 to kGradeCount - 1 no lookup happens: the radios keep their labels, the
        // sub-topic is cleared and no refresh is sent.
        const bool known = gradeOrField >= 0 && gradeOrField < TopicTables::kGradeCount;
        const MainTopic *topic =
            known ? TopicTables::Find(m_subject, gradeOrField, m_nTopic, m_set) : nullptr;
        if (topic)
            SetSubTopics(topic->subTopics);
        // A topic with one sub-topic has nothing left to choose.
        m_nSubTopic =
            topic && TopicTables::IsSingleItem(m_subject, gradeOrField, m_nTopic, m_set) ? 0 : -1;
        // The members go to the controls before SendRefresh, since the page reads the controls
        // rather than these members.
        UpdateData(false);
        // The page saves this panel's controls, which sets the members again.
        if (known)
            SendRefresh();
    }
    FocusAfterTopic();
}

void CDlgKyokaPanel::FocusAfterTopic()
{
    // The combo box gives up the focus, so that the arrow keys and the wheel
    // cannot change the topic by accident; it goes where the choice goes on,
    // to the first sub-topic (a label could not be operated).
    QWidget *next = nullptr;
    // isVisibleTo(this) skips the radios SetSubTopics hid, even while the panel itself is not yet
    // shown.
    for (QAbstractButton *radio : RadioGroup(kFirstSubTopic)) {
        if (radio->isVisibleTo(this)) {
            next = radio;
            break;
        }
    }
    // No sub-topics: the control after the combo box, as Tab would go.
    for (QWidget *w = TopicCombo()->nextInFocusChain(); !next && w != TopicCombo();
         w = w->nextInFocusChain()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            w->window() == window())
            next = w;
    }
    // If no control qualifies, the focus stays where it is.
    if (next)
        next->setFocus(Qt::TabFocusReason);
}

void CDlgKyokaPanel::OnPromptChosen()
{
    // The reset is written to the controls before the refresh, so the page sees the prompt and no
    // sub-topic.
    ResetSelection();
    SendRefresh();
}

void CDlgKyokaPanel::OnBnClickedSubTopic()
{
    SendRefresh();
}

void CDlgKyokaPanel::ResetSelection()
{
    ClearSubTopics();
    // Rebuilding clears the combo box, so m_nTopic is set to 0 afterwards and written back,
    // landing on the prompt.
    if (TopicsFollowGrade()) {
        RemoveAllTopics();
        AppendTopics(m_nGrade);
    }
    m_nTopic = 0;
    m_nSubTopic = -1;
    UpdateData(false);
}

void CDlgKyokaPanel::SetTopicSet(TopicSet set)
{
    m_set = set;
    const int needed = TopicTables::LongestSubTopicList(m_subject, set);
    // The template is laid out for the Former set; only a longer list adds height. Example: Former
    // needs 5 radios and this set 7, so the panel grows by the distance from radio 5's bottom to
    // radio 7's bottom.
    const int former = TopicTables::LongestSubTopicList(m_subject, TopicSet::Former);
    // A template with fewer radios than the set needs ends the program here.
    if (needed > SubTopicCount())
        qFatal("Panel %d has %d sub-topic radios, its topics need %d", Template().id,
               SubTopicCount(), needed);
    const int extraHeight = needed > former ? RadioBottom(needed) - RadioBottom(former) : 0;
    setFixedSize(DuToPixelsX(Template().width), DuToPixelsY(Template().height) + extraHeight);
    QWidget *label = GetDlgItem(kSubTopicLabel);
    // The label grows with the panel, and FrameBeside takes its height, so the frame grows too.
    label->resize(label->width(), TemplateHeight(kSubTopicLabel) + extraHeight);
    RemoveAllTopics();
    const int gradeOrField = GradeOrField();
    if (gradeOrField >= 0 && gradeOrField < TopicTables::kGradeCount)
        AppendTopics(gradeOrField);
    update();
}

int CDlgKyokaPanel::RadioBottom(int count) const
{
    // Radio count - 1 is the last one the list uses; its bottom edge is in panel coordinates.
    const QAbstractButton *radio = RadioGroup(kFirstSubTopic)[static_cast<std::size_t>(count - 1)];
    return radio->y() + radio->height();
}

int CDlgKyokaPanel::TemplateHeight(int id) const
{
    for (const ControlEntry &entry : Template().controls) {
        if (entry.id == id)
            return DuToPixelsY(entry.height);
    }
    // 0 when the template has no control with this identifier.
    return 0;
}

void CDlgKyokaPanel::SendRefresh()
{
    // Refreshes only when the parent is a CDialog, sending the subject as the command identifier
    // with code 0.
    if (auto *page = qobject_cast<CDialog *>(parentWidget()))
        page->SendCommand(m_subject, 0);
}

QComboBox *CDlgKyokaPanel::TopicCombo() const
{
    return Item<QComboBox>(kTopicCombo);
}

void CDlgKyokaPanel::AppendTopics(int gradeOrField)
{
    QComboBox *combo = TopicCombo();
    // With the prompt at index 0, combo index n is the nth main topic, the number Find receives as
    // m_nTopic.
    combo->addItem(ToQString(TopicTables::kPrompt));
    for (const MainTopic &topic : TopicTables::MainTopics(m_subject, gradeOrField, m_set))
        combo->addItem(ToQString(topic.caption));
}

void CDlgKyokaPanel::RemoveAllTopics()
{
    TopicCombo()->clear();
}

void CDlgKyokaPanel::ClearSubTopics()
{
    // An empty list hides every radio and restores its template caption.
    SetSubTopics({});
}

void CDlgKyokaPanel::SetSubTopics(std::span<const std::u16string_view> subTopics)
{
    const std::vector<QAbstractButton *> radios = RadioGroup(kFirstSubTopic);
    for (std::size_t i = 0; i < radios.size(); ++i) {
        QAbstractButton *radio = radios[i];
        // Example: with 11 radios and 3 sub-topics, radios 0 to 2 show the sub-topics and 3 to 10
        // are hidden.
        if (i < subTopics.size()) {
            radio->setText(ToQString(subTopics[i]));
            radio->show();
        } else {
            radio->setText(TemplateCaption(radio->objectName().toInt()));
            radio->hide();
        }
    }
}

void CDlgKyokaPanel::CreateBrushesAndFont()
{
    m_brushBackground = Colours::kSubjectColumn;
    m_brushLabel = Colours::kSlate;
    m_brushHover = Colours::kHover;
    m_font = Fonts::Dialog();
    for (const ControlEntry &entry : Template().controls) {
        if (IsLabel(entry.id) || IsHoverRadio(entry.id) || entry.id == kTopicCombo) {
            // The controls inherit the panel's font, which is this one;
            // setting it again would lay out the topic list's popup before
            // it is ever opened.
            if (QWidget *control = GetDlgItem(entry.id); control->font() != m_font)
                control->setFont(m_font);
        }
    }
}

bool CDlgKyokaPanel::IsSubTopicRadio(int id) const
{
    // The range follows the radio group's size, so a template with more radios widens it without
    // other changes.
    return id >= kFirstSubTopic && id < kFirstSubTopic + SubTopicCount();
}

int CDlgKyokaPanel::SubTopicCount() const
{
    return static_cast<int>(RadioGroup(kFirstSubTopic).size());
}

bool CDlgKyokaPanel::IsLabel(int id) const
{
    return id == kTopicLabel || id == kSubTopicLabel;
}

bool CDlgKyokaPanel::IsHoverRadio(int id) const
{
    return IsSubTopicRadio(id);
}

CtlColor CDlgKyokaPanel::OnCtlColor(QWidget *control)
{
    CtlColor color = CDialog::OnCtlColor(control);
    // The panel itself takes the background colour for both brush fields and keeps the base text
    // colour.
    if (control == this)
        return {color.text, m_brushBackground, m_brushBackground};
    const int id = control->objectName().toInt();
    if (IsLabel(id))
        color = {Qt::white, m_brushLabel, m_brushLabel};
    // Hover numbers count from 1: the radio kFirstSubTopic + 2 is hover 3.
    if (IsHoverRadio(id)) {
        color = {Qt::black, Qt::white, Qt::white};
        // Radios further down (the social-studies fields) continue the numbering.
        if (id - kFirstSubTopic + 1 == m_nHover)
            color = {Qt::black, m_brushHover, m_brushHover};
    }
    return color;
}

void CDlgKyokaPanel::OnPaint(QPainter &painter)
{
    // The background comes from OnCtlColor(this), so painting and control colouring share one
    // colour; an invalid brush paints nothing.
    const CtlColor background = OnCtlColor(this);
    if (background.brush.isValid())
        painter.fillRect(rect(), background.brush);
    // A one-pixel frame in the label colour around a white box. The frames
    // follow the labels, so a panel grown for a longer list grows its frame.
    for (const QRect &outer : Frames()) {
        painter.fillRect(outer, m_brushLabel);
        painter.fillRect(outer.adjusted(1, 1, -1, -1), Qt::white);
    }
}

std::vector<QRect> CDlgKyokaPanel::Frames() const
{
    return {FrameBeside(kSubTopicLabel)};
}

QRect CDlgKyokaPanel::FrameBeside(int labelId) const
{
    const QRect combo = TopicCombo()->geometry();
    const QRect label = GetDlgItem(labelId)->geometry();
    // The combo box's x and width with the label's y and height: a combo at x 10, width 200,
    // beside a label at y 60, height 120, gives QRect(10, 60, 200, 120).
    return QRect(combo.x(), label.y(), combo.width(), label.height());
}

void CDlgKyokaPanel::OnSetCursor(QWidget *under)
{
    // A non-numeric or empty objectName converts to 0, which counts as no radio.
    const int id = under ? under->objectName().toInt() : 0;
    const int hover = IsHoverRadio(id) ? id - kFirstSubTopic + 1 : 0;
    // Repaints only when the hovered radio changes, not on every cursor move.
    if (hover == m_nHover)
        return;
    m_nHover = hover;
    RepaintRadios();
}

void CDlgKyokaPanel::RepaintRadios()
{
    // Every direct-child button repaints, so both the old and the new highlighted radio redraw.
    for (QAbstractButton *radio : findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        radio->update();
}

QString CDlgKyokaPanel::TemplateCaption(int id) const
{
    for (const ControlEntry &entry : Template().controls) {
        if (entry.id == id)
            return ToQString(entry.caption);
    }
    // An empty string when the template has no such control.
    return QString();
}

} // namespace tavik
