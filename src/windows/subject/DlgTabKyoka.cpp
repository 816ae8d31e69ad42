#include "DlgTabKyoka.h"

#include "framework/DataExchange.h"
#include "windows/common/Colours.h"
#include "windows/templates/Templates.h"

#include <QPainter>

namespace tavik {

namespace {

// Each panel lies a pixel below the home place of its button. Below an open
// panel, the buttons that follow it line up this far apart, the first this
// far below the panel (Japanese to social studies: English has none after it).
constexpr int kPanelGap = 1;
constexpr int kButtonPitch = 34;
constexpr int kFirstButtonGap[TopicTables::kSubjectCount - 1] = {17, 13, 15, 6};

} // namespace

CDlgTabKyoka::CDlgTabKyoka(const SubjectLookup &lookup)
    : CPageDialog(Templates::Get(Templates::kSubjectPage), Colours::kSubjectColumn),
      m_lookup(lookup)
{}

CDlgTabKyoka::~CDlgTabKyoka() = default;

CDlgKyokaPanel *CDlgTabKyoka::Panel(int subject) const
{
    return subject >= 1 && subject <= m_nPanels ? PanelObject(subject) : nullptr;
}

CDlgKyokaPanel *CDlgTabKyoka::PanelObject(int subject) const
{
    auto *self = const_cast<CDlgTabKyoka *>(this);
    switch (subject) {
    case TopicTables::kJapanese:
        return &self->m_dlgKokugo;
    case TopicTables::kMathematics:
        return &self->m_dlgSugaku;
    case TopicTables::kScience:
        return &self->m_dlgRika;
    case TopicTables::kSocialStudies:
        return &self->m_dlgShakai;
    case TopicTables::kEnglish:
        return &self->m_dlgEng;
    default:
        return nullptr;
    }
}

bool CDlgTabKyoka::OnInitDialog()
{
    CPageDialog::OnInitDialog();
    // The words alone may list every subject at once.
    m_strMatch.Reserve(m_lookup.TotalSize());

    for (int i = 0; i < kMovingButtonCount; ++i)
        m_ptHome[i] = GetDlgItem(kFirstMovingButton + i)->pos();

    // The social-studies panel refreshes the page while it initialises; with
    // no subject chosen that only shows the empty list.
    m_nPanels = 0;
    for (int k = 1; k <= TopicTables::kSubjectCount; ++k) {
        if (!PanelObject(k)->Create(this))
            break;
        m_nPanels = k;
    }
    if (m_nPanels == TopicTables::kSubjectCount) {
        for (int k = 1; k <= TopicTables::kSubjectCount; ++k) {
            const QRect button = GetDlgItem(kSubjectButtons[k - 1])->geometry();
            PanelObject(k)->move(button.x(), button.y() + button.height() + kPanelGap);
        }
    }
    ChainPanels();

    m_nGrade = 0;
    m_bCurrentSet = 0;
    m_nAspect = m_nTarget = RemarkFilter::kAll;
    UpdateData(false);
    InitSentenceArea();
    // The すべて radios say which row they belong to.
    GetDlgItem(kFirstAspect)->setAccessibleName(QStringLiteral("観点：すべて"));
    GetDlgItem(kFirstTarget)->setAccessibleName(QStringLiteral("対象：すべて"));
    // Each row is heard as one group, named by the caption before it.
    NameRadioGroup(kFirstAspect, kAspectLabel);
    NameRadioGroup(kFirstTarget, kTargetLabel);

    m_nSubject = TopicTables::kNoSubject;
    for (int &first : m_nTopIndex)
        first = 0;
    return true;
}

void CDlgTabKyoka::ChainPanels()
{
    // Tab goes down the column as the eye does: each panel's controls right
    // after its button, where the panel opens. Hidden panels are passed over.
    QWidget *last = nullptr;
    for (int k = 1; k <= TopicTables::kSubjectCount; ++k) {
        QWidget *button = GetDlgItem(kSubjectButtons[k - 1]);
        if (last)
            setTabOrder(last, button);
        last = k <= m_nPanels ? PanelObject(k)->ChainControlsAfter(button) : button;
    }
}

void CDlgTabKyoka::DoDataExchange(CDataExchange &dx)
{
    DDX_Radio(dx, kFirstGrade, m_nGrade);
    DDX_Check(dx, kCurrentSetBox, m_bCurrentSet);
    DDX_Radio(dx, kFirstAspect, m_nAspect);
    DDX_Radio(dx, kFirstTarget, m_nTarget);
    ExchangeSentenceArea(dx);
}

void CDlgTabKyoka::OnCommand(int id, int code)
{
    // The panels' refresh commands carry the subject number; 1 and 2 are
    // also the numbers of OK and Cancel, which must never end the page.
    if (id >= 1 && id <= TopicTables::kSubjectCount) {
        OnPanelChanged(id);
        return;
    }
    for (int k = 1; k <= TopicTables::kSubjectCount; ++k) {
        if (id == kSubjectButtons[k - 1] && code == STN_CLICKED) {
            OnSubjectButton(k);
            return;
        }
    }
    if (id >= kFirstGrade && id < kFirstGrade + kGradeCount && code == BN_CLICKED) {
        OnGradeChanged();
        return;
    }
    if (id == kCurrentSetBox && code == BN_CLICKED) {
        OnTopicSetChanged();
        return;
    }
    if (((id >= kFirstAspect && id < kFirstAspect + RemarkFilter::kAspectChoices) ||
         (id >= kFirstTarget && id < kFirstTarget + RemarkFilter::kTargetChoices)) &&
        code == BN_CLICKED) {
        OnFilterChanged();
        return;
    }
    CPageDialog::OnCommand(id, code);
}

void CDlgTabKyoka::OnSubjectButton(int subject)
{
    CDlgKyokaPanel *panel = Panel(subject);
    if (!panel)
        return;
    // Pressed from the keyboard: the button holds the focus (a click does
    // not give it).
    const bool keyboard = GetDlgItem(kSubjectButtons[subject - 1])->hasFocus();
    UpdateData(true);
    if (m_nGrade < 0) {
        MessageBox(QStringLiteral("学年を選択してください"));
        return;
    }
    m_nSubject = subject;
    for (int k = 1; k <= m_nPanels; ++k)
        PanelObject(k)->setVisible(k == subject);
    // Into the panel before the buttons move: a hidden button would hand
    // the focus on to whatever follows it.
    if (keyboard) {
        if (QWidget *first = panel->FirstTabControl())
            first->setFocus(Qt::TabFocusReason);
    }
    if (subject != TopicTables::kSocialStudies)
        panel->m_nGrade = m_nGrade;
    MoveButtons(subject);
    ShowSubjectList(subject, PanelKey(subject));
}

void CDlgTabKyoka::ShowSubjectList(int subject, const LookupKey &key)
{
    m_lookup.FindMatches(subject, key, m_strMatch, Set());
    NarrowList();
    int &first = m_nTopIndex[subject - 1];
    first = ShowMatchList(m_strMatch, first);
}

void CDlgTabKyoka::ShowWordsOnlyList()
{
    KeywordFilter::WordsAlone(m_strMatch, Keywords(), [this](MatchList &list) {
        UpdateData(true);
        m_lookup.FindGradeMatches(m_nGrade, list, Set());
    });
    NarrowList();
    ShowMatchList(m_strMatch, 0);
}

void CDlgTabKyoka::NarrowList()
{
    KeepFilterMatches(m_strMatch);
    const RemarkFilter::Choice choice{m_nAspect, m_nTarget};
    const RemarkFilter::Available available = RemarkFilter::Facets(m_strMatch, choice);
    for (int i = 0; i < RemarkFilter::kAspectChoices; ++i)
        GetDlgItem(kFirstAspect + i)->setEnabled(available.aspects[static_cast<std::size_t>(i)]);
    for (int i = 0; i < RemarkFilter::kTargetChoices; ++i)
        GetDlgItem(kFirstTarget + i)->setEnabled(available.targets[static_cast<std::size_t>(i)]);
    RemarkFilter::Keep(m_strMatch, choice);
}

void CDlgTabKyoka::MoveButtons(int subject)
{
    const QSize size = GetDlgItem(kSubjectButtons[subject - 1])->size();
    const QWidget *panel = PanelObject(subject);
    for (int i = 0; i < kMovingButtonCount; ++i) {
        QWidget *button = GetDlgItem(kFirstMovingButton + i);
        // Buttons 1007 to 1010 are those of subjects 2 to 5; the ones up to
        // the open subject stay home, the others follow the panel's bottom,
        // wherever a taller list of sub-topics puts it.
        const int after = i + 2 - subject;
        QPoint place = m_ptHome[i];
        if (after > 0) {
            place = QPoint(panel->x(), panel->y() + panel->height() + kFirstButtonGap[subject - 1] +
                                           (after - 1) * kButtonPitch);
        }
        button->hide();
        button->setGeometry(QRect(place, size));
        button->show();
    }
}

void CDlgTabKyoka::ClosePanels()
{
    for (int k = 1; k <= m_nPanels; ++k)
        PanelObject(k)->hide();
    for (int i = 0; i < kMovingButtonCount; ++i)
        GetDlgItem(kFirstMovingButton + i)->move(m_ptHome[i]);
}

LookupKey CDlgTabKyoka::PanelKey(int subject)
{
    CDlgKyokaPanel *panel = PanelObject(subject);
    panel->UpdateData(true);
    PanelSelection selection;
    selection.topic = panel->m_nTopic;
    selection.subTopic = panel->m_nSubTopic;
    if (subject == TopicTables::kSocialStudies)
        selection.field = m_dlgShakai.m_nField;
    return SubjectLookup::ComposeKey(subject, m_nGrade, selection);
}

void CDlgTabKyoka::OnPanelChanged(int subject)
{
    m_nTopIndex[subject - 1] = 0;
    // The grade as last saved: the page's radios are not read again here.
    const LookupKey key = PanelKey(subject);
    if (m_nSubject >= 1 && m_nSubject <= TopicTables::kSubjectCount)
        ShowSubjectList(m_nSubject, key);
    else
        ShowWordsOnlyList();
}

void CDlgTabKyoka::OnGradeChanged()
{
    UpdateData(true);
    for (int k = 1; k <= m_nPanels; ++k) {
        if (k == TopicTables::kSocialStudies) {
            m_dlgShakai.ClearField();
        } else {
            CDlgKyokaPanel *panel = PanelObject(k);
            panel->m_nGrade = m_nGrade;
            panel->ResetSelection();
        }
    }
    if (m_nSubject >= 1 && m_nSubject <= TopicTables::kSubjectCount)
        OnPanelChanged(m_nSubject);
    else if (!Keywords().empty())
        ShowWordsOnlyList();
}

void CDlgTabKyoka::OnTopicSetChanged()
{
    UpdateData(true);
    // The lists of the other set share no places with these.
    m_nAspect = m_nTarget = RemarkFilter::kAll;
    UpdateData(false);
    ClosePanels();
    m_nSubject = TopicTables::kNoSubject;
    for (int &first : m_nTopIndex)
        first = 0;
    for (int k = 1; k <= m_nPanels; ++k) {
        CDlgKyokaPanel *panel = PanelObject(k);
        panel->SetTopicSet(Set());
        if (k == TopicTables::kSocialStudies) {
            m_dlgShakai.ClearField();
        } else {
            panel->m_nGrade = m_nGrade;
            panel->ResetSelection();
        }
    }
    ShowWordsOnlyList();
}

void CDlgTabKyoka::OnFilterChanged()
{
    UpdateData(true);
    if (m_nSubject >= 1 && m_nSubject <= TopicTables::kSubjectCount) {
        m_nTopIndex[m_nSubject - 1] = 0;
        ShowSubjectList(m_nSubject, PanelKey(m_nSubject));
    } else {
        ShowWordsOnlyList();
    }
}

void CDlgTabKyoka::OnFiltersChanged()
{
    // The same selection, from the remembered first entry.
    if (m_nSubject >= 1 && m_nSubject <= TopicTables::kSubjectCount)
        ShowSubjectList(m_nSubject, PanelKey(m_nSubject));
    else
        ShowWordsOnlyList();
}

void CDlgTabKyoka::OnFirstEntryChanged(int first)
{
    if (m_nSubject >= 1 && m_nSubject <= TopicTables::kSubjectCount)
        m_nTopIndex[m_nSubject - 1] = first;
}

CtlColor CDlgTabKyoka::OnCtlColor(QWidget *control)
{
    CtlColor color = CPageDialog::OnCtlColor(control);
    const int id = control->objectName().toInt();
    if (id >= kFirstGrade && id < kFirstGrade + kGradeCount)
        color = {color.text, m_brushPanel, m_brushPanel};
    return SentenceAreaColor(control, color);
}

void CDlgTabKyoka::OnPaint(QPainter &painter)
{
    PaintPanelAndHeader(painter);
}

} // namespace tavik
