// A long random use of the whole window, checked after every step against a
// model that is written apart from the pages.
//
// The model knows the catalogues only as plain lists of (text, code) and takes
// captions from the topic tables; it composes the subject keys, matches the
// flag codes, decides which boxes are enabled and pages through every list on
// its own. It keeps its own state: the selected tab, the grade, the open
// subject, the first entry remembered per subject, each panel's main topic,
// sub-topic and field, the overall radio and quality ticks, the record ticks,
// and each page's list and first entry.
//
// The seed comes from TAVIK_SEED, or else from the clock. It is printed at the
// start and in every failure, with the step and the last actions, so that
// TAVIK_SEED=<seed> replays a failure step for step.
#include "UiTest.h"
#include "core/Catalogues.h"
#include "core/topics/TopicTables.h"
#include "framework/TabControl.h"
#include "windows/app/TavikDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextCursor>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using tavik::CDialog;
using tavik::CTavikDlg;
using tavik::TabControl;

namespace {

using uitest::kFirstBox;

using Text = std::u16string_view;
using TextList = std::vector<Text>;

// One catalogue line as the model sees it: text and flag code are string views, so an Entry owns
// no characters and is valid only while the viewed strings are.
struct Entry
{
    Text text;
    Text code;
};
using EntryList = std::vector<Entry>;

// Copies the catalogue into the model's own list in catalogue order, which is the order every list
// of the pages is compared in.
EntryList PlainList(tavik::Catalogue catalogue)
{
    EntryList list;
    for (const tavik::CatalogueEntry &entry : catalogue)
        list.push_back({entry.text, entry.code});
    return list;
}

// Drops the codes and keeps the order, giving what the sentence boxes show.
TextList TextsOf(const EntryList &entries)
{
    TextList texts;
    texts.reserve(entries.size());
    for (const Entry &entry : entries)
        texts.push_back(entry.text);
    return texts;
}

// A flag character, or none where the code is too short.
char16_t Flag(Text code, int position)
{
    // Example: Flag(u"101", 1) is '0' and Flag(u"101", 5) is '\0'. A missing flag is neither '0'
    // nor '1': tests for == '1' count it as absent, tests against '0' do not reject it.
    return position < int(code.size()) ? code[std::size_t(position)] : u'\0';
}

// True when at least one entry has '1' at `position`; this decides which quality and item boxes
// stay enabled after a tick.
bool AnyCarries(const EntryList &entries, int position)
{
    return std::any_of(entries.begin(), entries.end(), [position](const Entry &entry) {
        return Flag(entry.code, position) == u'1';
    });
}

// Random actions per run, each followed by a full comparison with the model.
constexpr int kSteps = 20000;
// Actions quoted in a failure.
constexpr int kRecentActions = 8;
// Steps between two turns of the event loop, which paint the window.
constexpr int kStepsPerPaint = 50;

constexpr int kTabCount = 3;
using uitest::kOverallTab;
using uitest::kRecordTab;
using uitest::kSubjectTab;

// Five sentence boxes per page; a list scrolls only when it is longer than this.
constexpr int kPageSize = 5;
// Ids shared by all three pages: each page has its own header label, count label and scroll bar
// under these numbers.
constexpr int kHeaderLabel = 1034;
constexpr int kCountLabel = 1035;
constexpr int kScrollBar = 1033;

// Subjects are numbered 1 to 5 as on the page; index 0 is "none yet".
constexpr int kSubjectCount = 5;
// Social studies keys its lists on the field (radios 1007 to 1009 in its panel) instead of the
// grade.
constexpr int kSocialStudies = 4;
constexpr int kGradeCount = 3;
// Grade radios are 1003 to 1005. Ids repeat between pages and panels (1003 is also the first
// sub-topic radio and the first overall radio), so each control is looked up under its own parent.
constexpr int kFirstGrade = 1003;
// Per subject, indexed 1 to 5: the id of its panel, the id of its button and how many sub-topic
// radios its panel has; kMaxSubTopicRadios sizes the arrays for the largest, 11.
constexpr int kPanelTemplates[kSubjectCount + 1] = {0, 144, 146, 150, 151, 147};
constexpr int kSubjectButtons[kSubjectCount + 1] = {0, 1011, 1007, 1008, 1009, 1010};
constexpr int kSubTopicRadios[kSubjectCount + 1] = {0, 5, 6, 3, 4, 11};
constexpr int kMaxSubTopicRadios = 11;
constexpr int kTopicCombo = 1016;
constexpr int kFirstSubTopic = 1003;
constexpr int kFirstField = 1007;
constexpr int kFieldCount = 3;
// The first entry of every main-topic combo; a topic index of 0 selects it.
constexpr char16_t kPrompt[] = u"選択してください";

// Buttons 1007 to 1010 with each subject open (index 0: none open yet).
constexpr int kMovingButtons = 4;
constexpr int kFirstMovingButton = 1007;
// kHome marks a button expected at the place it had before any subject opened.
constexpr QPoint kHome(-1, -1);
// Row = open subject, column i = button 1007 + i, which belongs to subject 2 + i. With subject 3
// open, 1007 and 1008 stay home while 1009 and 1010 move to (5, 306) and (5, 340); with subject 1
// open all four move, 34 apart.
constexpr QPoint kButtonPlaces[kSubjectCount + 1][kMovingButtons] = {
    {kHome, kHome, kHome, kHome},          {{5, 290}, {5, 324}, {5, 358}, {5, 392}},
    {kHome, {5, 349}, {5, 383}, {5, 417}}, {kHome, kHome, {5, 306}, {5, 340}},
    {kHome, kHome, kHome, {5, 398}},       {kHome, kHome, kHome, kHome},
};

// Overall page: radios 1003 to 1013 (three targets, then eight aspects) and
// quality boxes 1017 to 1021. A target's flag is at its radio index, an
// aspect's at its index + 5, quality q's at 3 + q.
constexpr int kOverallRadios = 11;
constexpr int kFirstOverallRadio = 1003;
constexpr int kTargets = 3;
// Example: radio 1006 has index 3 and reads flag 3 + 5 = 8; radio 1013, index 10, reads flag 15;
// quality 1019 (q = 2) reads flag 5.
constexpr int kAspectFlagShift = 5;
constexpr int kQualities = 5;
constexpr int kFirstQuality = 1017;
constexpr int kFirstQualityFlag = 3;

// Record page: item boxes 1017 to 1032, item i at flag i; the clear-all button.
constexpr int kItems = 16;
// Example: item 1020 has index 3 and reads flag 3.
constexpr int kFirstItem = 1017;
constexpr int kClearAll = 1001;

// A point of every page's own surface, between the left column and the boxes.
constexpr QPoint kPageSurface(288, 620);

// Every scroll request the test makes, reduced to what it does to the first entry.
enum class Move
{
    None,
    LineUp,
    LineDown,
    PageUp,
    PageDown,
    Thumb,
};

// What a page's sentence area shows: a list from a first entry.
struct AreaModel
{
    TextList list;
    int first = 0;

    // Example: 8 entries give Scrollable true and Maximum 3; exactly 5 give false and 0, so the
    // bar is disabled with a full window.
    int Count() const { return int(list.size()); }
    bool Scrollable() const { return Count() > kPageSize; }
    int Maximum() const { return Scrollable() ? Count() - kPageSize : 0; }

    // A new list from `start`, moved up as far as a full last window needs.
    int Show(TextList entries, int start)
    {
        list = std::move(entries);
        // Example: a start of 6 on a new list of 9 entries gives min(6, 4) = 4; any list of five
        // or fewer starts at 0. The result is returned so callers can remember it.
        first = Scrollable() ? std::min(start, Maximum()) : 0;
        return first;
    }

    // Each step is taken from the current first entry and the result clamped to 0..Maximum, so
    // LineUp at 0 stays 0 and a thumb past the end stops at Maximum. Example: PageDown from 2 with
    // Maximum 3 gives min(7, 3) = 3.
    void Scroll(Move move, int thumb)
    {
        int next = first;
        switch (move) {
        case Move::None:
            return;
        case Move::LineUp:
            next = first - 1;
            break;
        case Move::LineDown:
            next = first + 1;
            break;
        case Move::PageUp:
            next = std::max(first - kPageSize, 0);
            break;
        case Move::PageDown:
            next = std::min(first + kPageSize, Maximum());
            break;
        case Move::Thumb:
            next = thumb;
            break;
        }
        first = std::clamp(next, 0, Maximum());
    }
};

// One per subject, indexed 1 to 5 with index 0 unused; `shown` views the sub-topic captions of the
// topic tables and is empty while no main topic is chosen.
struct PanelModel
{
    TextList topics;             // the combo box: the prompt, then the main topics
    int topic = 0;               // selected entry, -1 for none
    int subTopic = -1;           // column position of the checked radio, -1 for none
    std::span<const Text> shown; // captions of the radios shown from the top
    int field = 0;               // social studies only; -1 for none
};

// How often the rarer rules came into play in a run.
struct Coverage
{
    int resumed = 0;     // a subject reopened at a remembered entry after the first
    int movedUp = 0;     // ... moved up because the list had become shorter
    int gradeAgain = 0;  // the checked grade clicked again
    int singleItem = 0;  // a single-item topic, its radio checked at once
    int targetAgain = 0; // the checked target radio clicked again
    int noMatches = 0;   // a tick that left no sentence
};

// The window as the rules say it must be.
class Oracle
{
public:
    Oracle();

    // Each of these is called right after the matching widget event and updates the model the way
    // the page must update itself; the test then compares the shown controls with the public
    // fields below.
    void ClickGrade(int grade);
    void ClickSubject(int subject);
    void ChooseTopic(int index);
    void ClickSubTopic(int position);
    void ClickField(int field);
    void ClickOverallRadio(int radio);
    void ClickQuality(int quality);
    void ClickItem(int item);
    void ClearAll();
    // Scrolling on the page of the selected tab.
    void Scroll(Move move, int thumb);

    // Index into m_areas and the tab whose page must be shown; starts on the subject tab.
    int m_tab = kSubjectTab;
    AreaModel m_areas[kTabCount];

    // Grade index 0 to 2, so the first grade radio is expected checked from the start; m_subject 0
    // means no subject open.
    int m_grade = 0;
    int m_subject = 0;
    // The first entry each subject was left at, resumed when it is opened again.
    int m_topIndex[kSubjectCount + 1] = {};
    PanelModel m_panels[kSubjectCount + 1];

    // Index of the checked overall radio: 0 to 2 targets, 3 to 10 aspects, -1 for none. The
    // quality arrays start all false, so every quality box is disabled until a radio is clicked.
    int m_radio = -1;
    std::array<bool, kQualities> m_qualityChecked{};
    std::array<bool, kQualities> m_qualityEnabled{};

    // Items start unchecked; the constructor enables all sixteen.
    std::array<bool, kItems> m_itemChecked{};
    std::array<bool, kItems> m_itemEnabled{};

    Coverage m_coverage;

private:
    static TextList Topics(int subject, int gradeOrField);
    void ResetPanel(int subject);
    void ClearField();
    void PanelChanged(int subject);
    TextList SubjectMatches(int subject) const;
    EntryList OverallMatches() const;
    EntryList RecordMatches() const;

    // The plain catalogues the matches are computed from: one per subject, plus the overall and
    // record lists.
    EntryList m_subjectList[kSubjectCount + 1];
    EntryList m_overallList;
    EntryList m_recordList;
};

Oracle::Oracle()
    : m_overallList(PlainList(tavik::Catalogues::Overall())),
      m_recordList(PlainList(tavik::Catalogues::Record()))
{
    // The panels are reset with m_grade and every field at 0, so each starts with the prompt
    // selected.
    for (int k = 1; k <= kSubjectCount; ++k) {
        m_subjectList[k] = PlainList(tavik::Catalogues::Subject(k));
        // Every panel starts at its prompt with the first-year (or "地理") list.
        ResetPanel(k);
    }
    m_itemEnabled.fill(true);
}

TextList Oracle::Topics(int subject, int gradeOrField)
{
    // Combo entry i + 1 is main topic i of the table, which is why ChooseTopic reads the table at
    // index - 1.
    TextList topics{kPrompt};
    for (const tavik::MainTopic &topic : tavik::TopicTables::MainTopics(subject, gradeOrField))
        topics.push_back(topic.caption);
    return topics;
}

void Oracle::ResetPanel(int subject)
{
    PanelModel &panel = m_panels[subject];
    // Social studies reads its field, the others the grade; for social studies this is reached
    // only with a field set, 0 at the start or the field just clicked.
    const int gradeOrField = subject == kSocialStudies ? panel.field : m_grade;
    panel.topics = Topics(subject, gradeOrField);
    // Topic 0 is the prompt: no main topic, no sub-topic, no radios shown.
    panel.topic = 0;
    panel.subTopic = -1;
    panel.shown = {};
}

void Oracle::ClearField()
{
    // After a grade click the social-studies panel has no field and an empty combo with no current
    // entry (-1), so ChooseTopic is not offered until a field is clicked.
    PanelModel &panel = m_panels[kSocialStudies];
    panel.field = -1;
    panel.topics.clear();
    panel.topic = -1;
    panel.subTopic = -1;
    panel.shown = {};
}

// The page reads the panel and shows the new list from its first entry.
void Oracle::PanelChanged(int subject)
{
    // Every call here passes the open subject, so its remembered entry is reset to 0 first and
    // Show starts the new list at the top and returns 0. Other subjects keep their remembered
    // entries, which may later need moving up.
    m_topIndex[subject] = 0;
    m_topIndex[m_subject] =
        m_areas[kSubjectTab].Show(SubjectMatches(subject), m_topIndex[m_subject]);
}

// The entries whose key code begins with the digits that the selection fixes:
// grade (social studies: field), main topic, two-digit sub-topic.
TextList Oracle::SubjectMatches(int subject) const
{
    const PanelModel &panel = m_panels[subject];
    const bool social = subject == kSocialStudies;
    const auto digit = [](int value) { return char16_t(u'0' + value); };
    std::u16string key;
    // For social studies the key stays empty until both a field and a topic entry exist, so with
    // the field cleared every coded remark of the subject matches.
    if (!social || (panel.field >= 0 && panel.topic >= 0)) {
        // Example: second grade (index 1), main topic 3 and sub-topic position 11 give "2", "3",
        // "1", "2" = "2312"; position 0 gives "01". With the prompt selected (topic 0) the key is
        // the grade digit alone and the whole grade is listed.
        key += digit((social ? panel.field : m_grade) + 1);
        if (panel.topic > 0) {
            key += digit(panel.topic);
            if (panel.subTopic >= 0) {
                key += digit((panel.subTopic + 1) / 10);
                key += digit((panel.subTopic + 1) % 10);
            }
        }
    }
    // A remark without a code in the panels' tables is never listed.
    TextList texts;
    for (const Entry &entry : m_subjectList[subject]) {
        // A code shorter than the key yields only itself from substr and so never equals the key.
        if (!entry.code.empty() && entry.code.substr(0, key.size()) == key)
            texts.push_back(entry.text);
    }
    return texts;
}

void Oracle::ClickGrade(int grade)
{
    // Also when the grade was checked already: every panel back to its prompt.
    m_coverage.gradeAgain += grade == m_grade;
    // Every panel but social studies refills its combo for the new grade; social studies loses its
    // field instead.
    m_grade = grade;
    for (int k = 1; k <= kSubjectCount; ++k) {
        if (k == kSocialStudies)
            ClearField();
        else
            ResetPanel(k);
    }
    // Only the open subject's list is shown anew; with none open there is no list to change.
    if (m_subject != 0)
        PanelChanged(m_subject);
}

void Oracle::ClickSubject(int subject)
{
    m_subject = subject;
    // Reopening resumes at the remembered first entry, moved up if the list is now shorter.
    // Example: remembered 7, list now of 9 entries: Maximum 4, so the page starts at 4 and movedUp
    // counts it.
    const int remembered = m_topIndex[subject];
    m_topIndex[subject] = m_areas[kSubjectTab].Show(SubjectMatches(subject), remembered);
    m_coverage.resumed += remembered > 0;
    m_coverage.movedUp += m_topIndex[subject] < remembered;
}

void Oracle::ChooseTopic(int index)
{
    PanelModel &panel = m_panels[m_subject];
    panel.topic = index;
    panel.subTopic = -1;
    panel.shown = {};
    // The prompt clears the sub-topics; a non-social panel refills its combo, which for an
    // unchanged grade is the same list.
    if (index == 0) {
        // Social studies keeps its list; the others refill theirs.
        if (m_subject != kSocialStudies)
            ResetPanel(m_subject);
    } else {
        const int gradeOrField = m_subject == kSocialStudies ? panel.field : m_grade;
        // index - 1 because combo entry 0 is the prompt; the span views the table's captions for
        // the radios.
        panel.shown =
            tavik::TopicTables::MainTopics(m_subject, gradeOrField)[std::size_t(index - 1)]
                .subTopics;
        // A main topic with a single sub-topic has that radio checked at once, so the key gets its
        // two sub-topic digits right away.
        if (panel.shown.size() == 1) {
            panel.subTopic = 0;
            ++m_coverage.singleItem;
        }
    }
    PanelChanged(m_subject);
}

void Oracle::ClickSubTopic(int position)
{
    // position is the radio's place in the column, 0-based; SubjectMatches adds 1 for the key.
    m_panels[m_subject].subTopic = position;
    PanelChanged(m_subject);
}

void Oracle::ClickField(int field)
{
    // First the page sees the emptied list, then the field's list.
    ClearField();
    // After ClearField the topic is -1, so the first refresh lists every coded remark of social
    // studies; ResetPanel then selects the prompt and the second refresh lists the field's
    // entries. Example: field index 1 gives the key "2". Both refreshes start at entry 0.
    m_panels[kSocialStudies].field = field;
    PanelChanged(kSocialStudies);
    ResetPanel(kSocialStudies);
    PanelChanged(kSocialStudies);
}

void Oracle::Scroll(Move move, int thumb)
{
    AreaModel &area = m_areas[m_tab];
    // Nothing moves while the list fits in five boxes, as the bar is disabled then; TurnWheel
    // relies on this, calling Scroll whatever the list length.
    if (move == Move::None || !area.Scrollable())
        return;
    area.Scroll(move, thumb);
    // On the subject tab the new position becomes the open subject's remembered entry.
    if (m_tab == kSubjectTab && m_subject != 0)
        m_topIndex[m_subject] = area.first;
}

EntryList Oracle::OverallMatches() const
{
    EntryList matches;
    for (const Entry &entry : m_overallList) {
        bool match = false;
        // m_radio is never -1 here: quality boxes become enabled only through a radio click, and
        // ClickOverallRadio sets the radio before matching. An aspect lists every entry whose
        // aspect flag is not '0', ignoring targets and qualities.
        if (m_radio >= kTargets) {
            match = Flag(entry.code, m_radio + kAspectFlagShift) != u'0';
        } else {
            // A target needs '1' at its own flag, and no ticked quality may read '0'. Example:
            // target 1 with qualities 0 and 2 ticked keeps entries with '1' at flag 1 whose flags
            // 3 and 5 are not '0'.
            match = Flag(entry.code, m_radio) == u'1';
            for (int q = 0; q < kQualities; ++q) {
                if (m_qualityChecked[std::size_t(q)] &&
                    Flag(entry.code, kFirstQualityFlag + q) == u'0')
                    match = false;
            }
        }
        if (match)
            matches.push_back(entry);
    }
    return matches;
}

void Oracle::ClickOverallRadio(int radio)
{
    // Clicking the checked target again still unticks every quality and restarts the list at 0.
    m_coverage.targetAgain += radio == m_radio && radio < kTargets;
    m_radio = radio;
    m_qualityChecked.fill(false);
    // Right after a radio click the boxes do not follow the matches: all five are enabled for a
    // target, none for an aspect.
    m_qualityEnabled.fill(radio < kTargets);
    m_areas[kOverallTab].Show(TextsOf(OverallMatches()), 0);
}

void Oracle::ClickQuality(int quality)
{
    // Toggles the box; the list always restarts at entry 0.
    m_qualityChecked[std::size_t(quality)] = !m_qualityChecked[std::size_t(quality)];
    const EntryList matches = OverallMatches();
    m_areas[kOverallTab].Show(TextsOf(matches), 0);
    m_coverage.noMatches += matches.empty();
    // A ticked box stays enabled even when nothing matches, so it can be unticked; an unticked one
    // needs at least one match carrying its flag.
    for (int q = 0; q < kQualities; ++q)
        m_qualityEnabled[std::size_t(q)] =
            m_qualityChecked[std::size_t(q)] || AnyCarries(matches, kFirstQualityFlag + q);
}

EntryList Oracle::RecordMatches() const
{
    EntryList matches;
    for (const Entry &entry : m_recordList) {
        bool match = true;
        // An entry must not read '0' at any ticked item's flag; with nothing ticked every entry
        // would pass, which ClickItem avoids by its own branch.
        for (int i = 0; i < kItems; ++i) {
            if (m_itemChecked[std::size_t(i)] && Flag(entry.code, i) == u'0')
                match = false;
        }
        if (match)
            matches.push_back(entry);
    }
    return matches;
}

void Oracle::ClickItem(int item)
{
    m_itemChecked[std::size_t(item)] = !m_itemChecked[std::size_t(item)];
    // Unticking the last box shows an empty list rather than the whole catalogue.
    if (std::none_of(m_itemChecked.begin(), m_itemChecked.end(), [](bool c) { return c; })) {
        // The empty list, and every box offered again as at the start.
        m_areas[kRecordTab].Show({}, 0);
        m_itemEnabled.fill(true);
        return;
    }
    const EntryList matches = RecordMatches();
    m_areas[kRecordTab].Show(TextsOf(matches), 0);
    m_coverage.noMatches += matches.empty();
    // As with qualities: ticked boxes stay enabled, the others only if some remaining match
    // carries their flag.
    for (int i = 0; i < kItems; ++i)
        m_itemEnabled[std::size_t(i)] = m_itemChecked[std::size_t(i)] || AnyCarries(matches, i);
}

void Oracle::ClearAll()
{
    // The same end state as unticking the last box by hand.
    m_itemChecked.fill(false);
    m_itemEnabled.fill(true);
    m_areas[kRecordTab].Show({}, 0);
}

// Notes the first difference between what is shown and what is expected.
class Comparison
{
public:
    // Three overloads give ints, bools and strings the same check; only a difference reaches Note.
    void Same(const char *what, int id, int shown, int expected)
    {
        if (shown != expected)
            Note(what, id, QString::number(shown), QString::number(expected));
    }
    void Same(const char *what, int id, bool shown, bool expected)
    {
        if (shown != expected)
            Note(what, id, shown ? "true" : "false", expected ? "true" : "false");
    }
    void Same(const char *what, int id, const QString &shown, QStringView expected)
    {
        if (shown != expected)
            Note(what, id, shown, expected.toString());
    }
    const QString &First() const { return m_first; }

private:
    void Note(const char *what, int id, const QString &shown, const QString &expected)
    {
        // Only the first difference is kept, so a report names the earliest failing check in the
        // order Mismatch makes them.
        if (!m_first.isEmpty())
            return;
        // A negative id leaves the id out of the name. Example: scroll position 1033 is "2",
        // expected "3".
        const QString name = id < 0 ? QString::fromUtf8(what) : QString("%1 %2").arg(what).arg(id);
        m_first = QString("%1 is \"%2\", expected \"%3\"").arg(name, shown, expected);
    }

    QString m_first;
};

// A possible action: its weight is relative to the other actions offered in the same step, and run
// performs it and returns its description for the report.
struct Choice
{
    int weight;
    std::function<QString()> run;
};

using uitest::CountText;

using uitest::Click;

} // namespace

class TestRandomWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void randomUse();

private:
    // The sentence area of a page.
    struct Area
    {
        // Widgets of one page's sentence area, filled once by FindControls and indexed like the
        // tabs.
        CDialog *page = nullptr;
        QLabel *header = nullptr; // stays blank
        QLabel *count = nullptr;
        QScrollBar *bar = nullptr;
        QPlainTextEdit *boxes[kPageSize] = {};
    };
    struct Panel
    {
        // One subject's panel: its dialog, its main-topic combo and as many sub-topic radios as
        // kSubTopicRadios gives.
        QWidget *dialog = nullptr;
        QComboBox *combo = nullptr;
        QAbstractButton *radios[kMaxSubTopicRadios] = {};
    };

    template <typename T = QWidget> static T *Find(const QWidget *dialog, int id)
    {
        return uitest::Control<T>(dialog, id);
    }
    void FindControls();

    QString Step();
    void AddAreaChoices(std::vector<Choice> &choices);
    void AddSubjectChoices(std::vector<Choice> &choices);
    void AddOverallChoices(std::vector<Choice> &choices);
    void AddRecordChoices(std::vector<Choice> &choices);
    // A value from 0 to bound - 1, drawn from the seeded generator so a seed repeats the same run.
    int Random(int bound) { return int(m_random.bounded(bound)); }

    QString SwitchTab();
    QString TurnWheel();
    QString TriggerScrollAction();
    QString DragThumb();
    QString PressScrollKey();
    QString ClickPageSurface();
    QString DoubleClickBox();
    QString PressSwallowedKey();
    QString ClickDisabledBox();
    QString ClickGrade();
    QString ClickSubject();
    QString ChooseTopic();
    QString ClickSubTopic();
    QString ClickField();
    QString ClickOverallRadio();
    QString ClickQuality();
    QString ClickItem();
    QString ClearAll();

    // The controls of the shown page that can hold the focus.
    std::vector<QWidget *> FocusTargets() const;
    // The disabled boxes of the shown page.
    std::vector<QAbstractButton *> DisabledBoxes() const;

    QString Mismatch() const;
    void CompareArea(Comparison &cmp) const;
    void CompareSubjectPage(Comparison &cmp) const;
    void CompareOverallPage(Comparison &cmp) const;
    void CompareRecordPage(Comparison &cmp) const;
    QString Report(int step, const QString &mismatch) const;

    quint64 m_seed = 0;
    QRandomGenerator m_random;
    // Hooks message boxes so that each one raises m_messages; any count makes Mismatch fail.
    std::optional<uitest::MessageBoxHook> m_messageBox;
    std::unique_ptr<CTavikDlg> m_dlg;
    std::unique_ptr<Oracle> m_oracle;
    // The last kRecentActions action descriptions, oldest first.
    std::deque<QString> m_recent;
    // What a check right after an action found wrong, if anything.
    QString m_actionFault;
    // Times the window ended, counted from dialogEnded; any makes Mismatch fail.
    int m_ended = 0;
    int m_messages = 0;

    QTabBar *m_tabBar = nullptr;
    Area m_areas[kTabCount];
    QAbstractButton *m_gradeRadios[kGradeCount] = {};
    QWidget *m_subjectButtons[kSubjectCount + 1] = {};
    QPoint m_homes[kMovingButtons];
    Panel m_panels[kSubjectCount + 1];
    QAbstractButton *m_fieldRadios[kFieldCount] = {};
    QAbstractButton *m_overallRadios[kOverallRadios] = {};
    QAbstractButton *m_qualityBoxes[kQualities] = {};
    QAbstractButton *m_itemBoxes[kItems] = {};
    QPushButton *m_clearAll = nullptr;
};

void TestRandomWindow::initTestCase()
{
    const QByteArray given = qgetenv("TAVIK_SEED");
    bool ok = true;
    // Without TAVIK_SEED the current time in milliseconds is the seed; a given value may carry
    // spaces around it.
    m_seed = given.isEmpty() ? quint64(QDateTime::currentMSecsSinceEpoch())
                             : given.trimmed().toULongLong(&ok);
    QVERIFY2(ok, "TAVIK_SEED must be a decimal number");
    qInfo("TAVIK_SEED=%llu", static_cast<unsigned long long>(m_seed));
}

void TestRandomWindow::init()
{
    // Both halves of the 64-bit seed feed the generator, so every bit of the seed takes part in
    // the run.
    const quint32 seedWords[] = {quint32(m_seed), quint32(m_seed >> 32)};
    m_random = QRandomGenerator(seedWords, 2);
    m_recent.clear();
    m_actionFault.clear();
    m_ended = 0;
    m_messages = 0;
    // From here on a message box only raises m_messages.
    m_messageBox.emplace([this](QWidget *, const QString &) { ++m_messages; });

    // A fresh model and window for the run; the model's initial state must already match the
    // window before the first step.
    m_oracle = std::make_unique<Oracle>();
    m_dlg = std::make_unique<CTavikDlg>();
    QVERIFY(m_dlg->Create(nullptr));
    connect(m_dlg.get(), &CDialog::dialogEnded, this, [this] { ++m_ended; });
    m_dlg->show();
    // The window must be active before the controls are looked up and clicked.
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    FindControls();
}

void TestRandomWindow::cleanup()
{
    m_dlg.reset();
    m_messageBox.reset();
}

void TestRandomWindow::FindControls()
{
    // The controls of every page are looked up once, so the two pages that
    // are otherwise made on their first showing are made now; nothing shows.
    for (int tab = 0; tab < kTabCount; ++tab)
        QVERIFY(m_dlg->CreatePage(tab));
    // Find searches under the given parent, which keeps the repeated ids of the pages and panels
    // apart.
    auto *tabs = Find<TabControl>(m_dlg.get(), CTavikDlg::kTabControl);
    QVERIFY(tabs);
    // Tabs are switched by clicking this bar.
    m_tabBar = tabs->Bar();
    for (int tab = 0; tab < kTabCount; ++tab) {
        Area &area = m_areas[tab];
        area.page = m_dlg->Page(tab);
        QVERIFY(area.page);
        area.header = Find<QLabel>(area.page, kHeaderLabel);
        area.count = Find<QLabel>(area.page, kCountLabel);
        area.bar = Find<QScrollBar>(area.page, kScrollBar);
        QVERIFY(area.header && area.count && area.bar);
        for (int k = 0; k < kPageSize; ++k) {
            area.boxes[k] = Find<QPlainTextEdit>(area.page, kFirstBox + k);
            QVERIFY(area.boxes[k]);
        }
        // Clicks and the wheel there reach the page itself.
        QVERIFY(!area.page->childAt(kPageSurface));
    }

    const CDialog *subject = m_areas[kSubjectTab].page;
    for (int g = 0; g < kGradeCount; ++g)
        QVERIFY(m_gradeRadios[g] = Find<QAbstractButton>(subject, kFirstGrade + g));
    // Each panel is found under the subject page, and its combo and radios under the panel.
    for (int k = 1; k <= kSubjectCount; ++k) {
        QVERIFY(m_subjectButtons[k] = Find(subject, kSubjectButtons[k]));
        Panel &panel = m_panels[k];
        QVERIFY(panel.dialog = Find(subject, kPanelTemplates[k]));
        QVERIFY(panel.combo = Find<QComboBox>(panel.dialog, kTopicCombo));
        for (int j = 0; j < kSubTopicRadios[k]; ++j)
            QVERIFY(panel.radios[j] = Find<QAbstractButton>(panel.dialog, kFirstSubTopic + j));
    }
    // Buttons 1007 to 1010 belong to subjects 2 to 5; they start at home.
    for (int i = 0; i < kMovingButtons; ++i)
        m_homes[i] = m_subjectButtons[2 + i]->pos();
    // The field radios live in the social-studies panel.
    for (int f = 0; f < kFieldCount; ++f)
        QVERIFY(m_fieldRadios[f] =
                    Find<QAbstractButton>(m_panels[kSocialStudies].dialog, kFirstField + f));

    const CDialog *overall = m_areas[kOverallTab].page;
    for (int r = 0; r < kOverallRadios; ++r)
        QVERIFY(m_overallRadios[r] = Find<QAbstractButton>(overall, kFirstOverallRadio + r));
    for (int q = 0; q < kQualities; ++q)
        QVERIFY(m_qualityBoxes[q] = Find<QAbstractButton>(overall, kFirstQuality + q));

    const CDialog *record = m_areas[kRecordTab].page;
    for (int i = 0; i < kItems; ++i)
        QVERIFY(m_itemBoxes[i] = Find<QAbstractButton>(record, kFirstItem + i));
    // The clear-all button of the record page.
    QVERIFY(m_clearAll = Find<QPushButton>(record, kClearAll));
}

void TestRandomWindow::randomUse()
{
    // Step 0 checks the untouched window against the untouched model.
    QString mismatch = Mismatch();
    if (!mismatch.isEmpty())
        QFAIL(qPrintable(Report(0, mismatch)));
    for (int step = 1; step <= kSteps; ++step) {
        const QString action = Step();
        // Each action is labelled with its step, and only the last eight are kept for the report.
        m_recent.push_back(QString("%1: %2").arg(step).arg(action));
        if (int(m_recent.size()) > kRecentActions)
            m_recent.pop_front();
        if (step % kStepsPerPaint == 0)
            QCoreApplication::processEvents();
        mismatch = Mismatch();
        if (!mismatch.isEmpty())
            QFAIL(qPrintable(Report(step, mismatch)));
    }
    // The counts show whether the run reached the rarer rules; a run with zeros passes but tested
    // less.
    const Coverage &met = m_oracle->m_coverage;
    qInfo("rules met: %d subjects resumed at a remembered entry, %d of them moved up; "
          "%d checked grades clicked again; %d single-item topics; "
          "%d checked targets clicked again; %d ticks leaving no sentence",
          met.resumed, met.movedUp, met.gradeAgain, met.singleItem, met.targetAgain, met.noMatches);
}

QString TestRandomWindow::Report(int step, const QString &mismatch) const
{
    QStringList recent(m_recent.begin(), m_recent.end());
    // The report reads like "seed 42, step 17: ..." followed by the last actions joined by " | "
    // and a replay line repeating the seed.
    return QString("seed %1, step %2: %3\n   last actions: %4\n   replay: TAVIK_SEED=%1")
        .arg(m_seed)
        .arg(step)
        .arg(mismatch, recent.join(QStringLiteral(" | ")));
}

// One action of a teacher on the shown page, chosen by weight.
QString TestRandomWindow::Step()
{
    std::vector<Choice> choices;
    // Switching tabs is offered on every step; the other actions depend on the tab and the model's
    // state.
    choices.push_back({2, [this] { return SwitchTab(); }});
    AddAreaChoices(choices);
    switch (m_oracle->m_tab) {
    case kSubjectTab:
        AddSubjectChoices(choices);
        break;
    case kOverallTab:
        AddOverallChoices(choices);
        break;
    default:
        AddRecordChoices(choices);
        break;
    }
    // Example on the overall tab with an unscrollable list, no disabled box and some quality
    // enabled: weights 2, 5, 1, 2, 2, 6, 10 sum to 28; a pick of 0-1 switches tabs, 2-6 turns the
    // wheel, 12-17 clicks a radio and 18-27 ticks a quality.
    int total = 0;
    for (const Choice &choice : choices)
        total += choice.weight;
    int pick = Random(total);
    for (const Choice &choice : choices) {
        if (pick < choice.weight)
            return choice.run();
        pick -= choice.weight;
    }
    return QString();
}

void TestRandomWindow::AddAreaChoices(std::vector<Choice> &choices)
{
    choices.push_back({5, [this] { return TurnWheel(); }});
    choices.push_back({1, [this] { return ClickPageSurface(); }});
    choices.push_back({2, [this] { return DoubleClickBox(); }});
    choices.push_back({2, [this] { return PressSwallowedKey(); }});
    // Only an enabled scroll bar can be used.
    if (m_oracle->m_areas[m_oracle->m_tab].Scrollable()) {
        choices.push_back({6, [this] { return TriggerScrollAction(); }});
        choices.push_back({3, [this] { return DragThumb(); }});
        choices.push_back({4, [this] { return PressScrollKey(); }});
    }
    // Clicking a disabled box is offered only on the overall and record tabs, where DisabledBoxes
    // can find one.
    if (!DisabledBoxes().empty())
        choices.push_back({1, [this] { return ClickDisabledBox(); }});
}

void TestRandomWindow::AddSubjectChoices(std::vector<Choice> &choices)
{
    choices.push_back({3, [this] { return ClickGrade(); }});
    choices.push_back({4, [this] { return ClickSubject(); }});
    const int subject = m_oracle->m_subject;
    // Without an open subject no panel is shown.
    if (subject == 0)
        return;
    const PanelModel &panel = m_oracle->m_panels[subject];
    // The social-studies combo is empty from a grade click until a field is clicked.
    if (!panel.topics.empty())
        choices.push_back({8, [this] { return ChooseTopic(); }});
    if (!panel.shown.empty())
        choices.push_back({8, [this] { return ClickSubTopic(); }});
    if (subject == kSocialStudies)
        choices.push_back({3, [this] { return ClickField(); }});
}

void TestRandomWindow::AddOverallChoices(std::vector<Choice> &choices)
{
    choices.push_back({6, [this] { return ClickOverallRadio(); }});
    const auto &enabled = m_oracle->m_qualityEnabled;
    // ClickQuality picks among enabled boxes, so at least one must exist; after an aspect click
    // none does.
    if (std::find(enabled.begin(), enabled.end(), true) != enabled.end())
        choices.push_back({10, [this] { return ClickQuality(); }});
}

void TestRandomWindow::AddRecordChoices(std::vector<Choice> &choices)
{
    const auto &enabled = m_oracle->m_itemEnabled;
    if (std::find(enabled.begin(), enabled.end(), true) != enabled.end())
        choices.push_back({14, [this] { return ClickItem(); }});
    // Clear all is offered even with nothing ticked, when it must change nothing.
    choices.push_back({1, [this] { return ClearAll(); }});
}

QString TestRandomWindow::SwitchTab()
{
    // Example: from tab 0, Random(2) gives 0 or 1 and the new tab is 1 or 2, always another tab.
    const int tab = (m_oracle->m_tab + 1 + Random(kTabCount - 1)) % kTabCount;
    QTest::mouseClick(m_tabBar, Qt::LeftButton, {}, m_tabBar->tabRect(tab).center());
    m_oracle->m_tab = tab;
    return QString("tab %1").arg(tab);
}

QString TestRandomWindow::TurnWheel()
{
    // One or two notches either way.
    static constexpr int kDeltas[] = {120, -120, 240, -240};
    const int delta = kDeltas[Random(int(std::size(kDeltas)))];
    const Area &area = m_areas[m_oracle->m_tab];
    // The scroll bar leaves the wheel to the page.
    const bool overBar = Random(3) == 0;
    // A third of the turns go to the scroll bar at (5, 5), the rest to the page surface.
    QWidget *receiver = overBar ? static_cast<QWidget *>(area.bar) : area.page;
    const QPointF pos = overBar ? QPointF(5, 5) : QPointF(kPageSurface);
    QWheelEvent wheel(pos, receiver->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // As from the window system: a wheel message that a control leaves
    // unused goes on to the control's parent.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // Sent straight to the receiver, so the window has handled it when this returns. The model
    // then moves one entry: at first 2, a delta of -240 gives 3, not 4; with five or fewer entries
    // nothing moves.
    qApp->notify(receiver, &wheel);
    // One entry per message, however many notches, and only with the bar enabled.
    m_oracle->Scroll(delta < 0 ? Move::LineDown : Move::LineUp, 0);
    return QString("wheel %1 over the %2").arg(delta).arg(overBar ? "scroll bar" : "page");
}

QString TestRandomWindow::TriggerScrollAction()
{
    struct Action
    {
        QAbstractSlider::SliderAction action;
        Move move;
        const char *name;
    };
    // Home and End arrive as SB_TOP and SB_BOTTOM: one step, not a jump.
    static constexpr Action kActions[] = {
        {QAbstractSlider::SliderNoAction, Move::None, "no action"},
        {QAbstractSlider::SliderSingleStepAdd, Move::LineDown, "line down"},
        {QAbstractSlider::SliderSingleStepSub, Move::LineUp, "line up"},
        {QAbstractSlider::SliderPageStepAdd, Move::PageDown, "page down"},
        {QAbstractSlider::SliderPageStepSub, Move::PageUp, "page up"},
        {QAbstractSlider::SliderToMinimum, Move::LineUp, "to minimum"},
        {QAbstractSlider::SliderToMaximum, Move::LineDown, "to maximum"},
        {QAbstractSlider::SliderMove, Move::Thumb, "move"},
    };
    // Each of the eight actions is equally likely, including one that does nothing.
    const Action &action = kActions[Random(int(std::size(kActions)))];
    m_areas[m_oracle->m_tab].bar->triggerAction(action.action);
    // A move without dragging keeps the thumb where it is.
    m_oracle->Scroll(action.move, m_oracle->m_areas[m_oracle->m_tab].first);
    return QString("scroll bar: %1").arg(action.name);
}

QString TestRandomWindow::DragThumb()
{
    QScrollBar *bar = m_areas[m_oracle->m_tab].bar;
    // Often right to the bottom: deep first entries that a shorter list
    // must later move up.
    const int maximum = m_oracle->m_areas[m_oracle->m_tab].Maximum();
    // Example: with Maximum 3 the thumb goes to 3 half the time and to 0, 1, 2 or 3 otherwise, so
    // 3 comes up with probability 5/8.
    const int to = Random(2) == 0 ? maximum : Random(maximum + 1);
    // The thumb is tracked while it moves and reported once more on release.
    bar->setSliderDown(true);
    bar->setSliderPosition(to);
    bar->setSliderDown(false);
    m_oracle->Scroll(Move::Thumb, to);
    return QString("thumb to %1").arg(to);
}

QString TestRandomWindow::PressScrollKey()
{
    struct Key
    {
        Qt::Key key;
        Move move;
        const char *name;
    };
    // Home and End are expected to move one line, as in TriggerScrollAction.
    static constexpr Key kKeys[] = {
        {Qt::Key_Up, Move::LineUp, "Up"},         {Qt::Key_Down, Move::LineDown, "Down"},
        {Qt::Key_PageUp, Move::PageUp, "PageUp"}, {Qt::Key_PageDown, Move::PageDown, "PageDown"},
        {Qt::Key_Home, Move::LineUp, "Home"},     {Qt::Key_End, Move::LineDown, "End"},
    };
    const Key &key = kKeys[Random(int(std::size(kKeys)))];
    const Area &area = m_areas[m_oracle->m_tab];
    // A click on the page gives the scroll bar the focus.
    if (QApplication::focusWidget() != area.bar) {
        QTest::mouseClick(area.page, Qt::LeftButton, {}, kPageSurface);
        // A bar that refuses the focus is recorded as a fault; the key is still sent, and Mismatch
        // reports the fault first.
        if (QApplication::focusWidget() != area.bar && m_actionFault.isEmpty())
            m_actionFault = QStringLiteral("a click on the page left the focus off the scroll bar");
    }
    QTest::keyClick(area.bar, key.key);
    m_oracle->Scroll(key.move, 0);
    return QString("key %1 on the scroll bar").arg(key.name);
}

QString TestRandomWindow::ClickPageSurface()
{
    const Area &area = m_areas[m_oracle->m_tab];
    QTest::mouseClick(area.page, Qt::LeftButton, {}, kPageSurface);
    // The focus is expected on the bar only while the bar is enabled.
    if (area.bar->isEnabled() && QApplication::focusWidget() != area.bar && m_actionFault.isEmpty())
        m_actionFault = QStringLiteral("a click on the page left the focus off the scroll bar");
    return QStringLiteral("click on the page");
}

QString TestRandomWindow::DoubleClickBox()
{
    const int k = Random(kPageSize);
    QPlainTextEdit *box = m_areas[m_oracle->m_tab].boxes[k];
    // Somewhere along the first line of a random box, 20 to 219 pixels in; the whole text, even an
    // empty one, must end up selected and the box focused.
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, QPoint(20 + Random(200), 10));
    const QString text = box->toPlainText();
    if (m_actionFault.isEmpty() && box->textCursor().selectedText() != text)
        m_actionFault = QString("a double-click on box %1 selected \"%2\" of \"%3\"")
                            .arg(kFirstBox + k)
                            .arg(box->textCursor().selectedText(), text);
    if (m_actionFault.isEmpty() && QApplication::focusWidget() != box)
        m_actionFault =
            QString("a double-click on box %1 left it without focus").arg(kFirstBox + k);
    return QString("double-click on box %1").arg(kFirstBox + k);
}

std::vector<QWidget *> TestRandomWindow::FocusTargets() const
{
    const int tab = m_oracle->m_tab;
    // The five sentence boxes are always targets; the bar only while it is enabled.
    std::vector<QWidget *> targets(m_areas[tab].boxes, m_areas[tab].boxes + kPageSize);
    if (m_oracle->m_areas[tab].Scrollable())
        targets.push_back(m_areas[tab].bar);
    if (tab == kSubjectTab) {
        targets.insert(targets.end(), m_gradeRadios, m_gradeRadios + kGradeCount);
        const int subject = m_oracle->m_subject;
        if (subject != 0) {
            const Panel &panel = m_panels[subject];
            targets.push_back(panel.combo);
            // Only the radios the model shows, the rest being hidden.
            const int shown = int(m_oracle->m_panels[subject].shown.size());
            targets.insert(targets.end(), panel.radios, panel.radios + shown);
            if (subject == kSocialStudies)
                targets.insert(targets.end(), m_fieldRadios, m_fieldRadios + kFieldCount);
        }
    } else if (tab == kOverallTab) {
        targets.insert(targets.end(), m_overallRadios, m_overallRadios + kOverallRadios);
        // Disabled boxes cannot take the focus, so they are left out.
        for (int q = 0; q < kQualities; ++q) {
            if (m_oracle->m_qualityEnabled[std::size_t(q)])
                targets.push_back(m_qualityBoxes[q]);
        }
    } else {
        for (int i = 0; i < kItems; ++i) {
            if (m_oracle->m_itemEnabled[std::size_t(i)])
                targets.push_back(m_itemBoxes[i]);
        }
        // The clear-all button is always a target on the record tab.
        targets.push_back(m_clearAll);
    }
    return targets;
}

QString TestRandomWindow::PressSwallowedKey()
{
    struct Key
    {
        Qt::Key key;
        const char *name;
    };
    static constexpr Key kKeys[] = {{Qt::Key_Backspace, "Backspace"},
                                    {Qt::Key_Return, "Enter"},
                                    {Qt::Key_Enter, "keypad Enter"},
                                    {Qt::Key_Escape, "Escape"}};
    const Key &key = kKeys[Random(int(std::size(kKeys)))];
    const std::vector<QWidget *> targets = FocusTargets();
    QWidget *target = targets[std::size_t(Random(int(targets.size())))];
    // A target that refuses the focus is recorded, and the key still goes to it.
    target->setFocus(Qt::TabFocusReason);
    if (QApplication::focusWidget() != target && m_actionFault.isEmpty())
        m_actionFault = QString("control %1 did not take the focus").arg(target->objectName());
    // The model is left untouched: any change shows as a mismatch, and Return or Escape closing
    // the window is caught by m_ended and the visibility check.
    QTest::keyClick(target, key.key);
    // Nothing changes.
    return QString("key %1 on control %2").arg(key.name, target->objectName());
}

std::vector<QAbstractButton *> TestRandomWindow::DisabledBoxes() const
{
    std::vector<QAbstractButton *> boxes;
    // Taken from the model; the previous check has confirmed the widgets agree with it. The
    // subject tab has no such boxes.
    if (m_oracle->m_tab == kOverallTab) {
        for (int q = 0; q < kQualities; ++q) {
            if (!m_oracle->m_qualityEnabled[std::size_t(q)])
                boxes.push_back(m_qualityBoxes[q]);
        }
    } else if (m_oracle->m_tab == kRecordTab) {
        for (int i = 0; i < kItems; ++i) {
            if (!m_oracle->m_itemEnabled[std::size_t(i)])
                boxes.push_back(m_itemBoxes[i]);
        }
    }
    return boxes;
}

QString TestRandomWindow::ClickDisabledBox()
{
    const std::vector<QAbstractButton *> boxes = DisabledBoxes();
    QAbstractButton *box = boxes[std::size_t(Random(int(boxes.size())))];
    // The model is not told: a disabled box must ignore the click.
    Click(box);
    // Nothing changes.
    return QString("click on disabled box %1").arg(box->objectName());
}

QString TestRandomWindow::ClickGrade()
{
    const int grade = Random(kGradeCount);
    // A click on the already checked grade also resets the panels in the model.
    Click(m_gradeRadios[grade]);
    m_oracle->ClickGrade(grade);
    return QString("grade %1").arg(grade + 1);
}

QString TestRandomWindow::ClickSubject()
{
    const int subject = 1 + Random(kSubjectCount);
    QWidget *button = m_subjectButtons[subject];
    // A real mouse press and release at the button's centre.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    m_oracle->ClickSubject(subject);
    return QString("subject %1").arg(subject);
}

// The popup of a combo box cannot be clicked offscreen: the test selects the
// entry and reports the choice as the popup would.
QString TestRandomWindow::ChooseTopic()
{
    const int subject = m_oracle->m_subject;
    // Any entry, the prompt included.
    const int index = Random(int(m_oracle->m_panels[subject].topics.size()));
    QComboBox *combo = m_panels[subject].combo;
    // Focus first, as a mouse click on the combo would give it; the page must then move it away.
    combo->setFocus(Qt::MouseFocusReason);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    m_oracle->ChooseTopic(index);
    // The arrow keys and the wheel must not change the topic by accident.
    if (QApplication::focusWidget() == combo && m_actionFault.isEmpty())
        m_actionFault = QStringLiteral("the main-topic list kept the focus");
    return QString("subject %1 main topic %2").arg(subject).arg(index);
}

QString TestRandomWindow::ClickSubTopic()
{
    const int subject = m_oracle->m_subject;
    // Only among the radios the chosen main topic shows; the report gives the 1-based position.
    const int position = Random(int(m_oracle->m_panels[subject].shown.size()));
    Click(m_panels[subject].radios[position]);
    m_oracle->ClickSubTopic(position);
    return QString("subject %1 sub-topic %2").arg(subject).arg(position + 1);
}

QString TestRandomWindow::ClickField()
{
    const int field = Random(kFieldCount);
    Click(m_fieldRadios[field]);
    m_oracle->ClickField(field);
    return QString("field %1").arg(field + 1);
}

QString TestRandomWindow::ClickOverallRadio()
{
    // Any of the eleven radios, target or aspect; the report gives its id.
    const int radio = Random(kOverallRadios);
    Click(m_overallRadios[radio]);
    m_oracle->ClickOverallRadio(radio);
    return QString("overall radio %1").arg(kFirstOverallRadio + radio);
}

QString TestRandomWindow::ClickQuality()
{
    std::vector<int> enabled;
    for (int q = 0; q < kQualities; ++q) {
        if (m_oracle->m_qualityEnabled[std::size_t(q)])
            enabled.push_back(q);
    }
    // Only a box the model holds enabled; disabled ones are clicked by ClickDisabledBox.
    const int quality = enabled[std::size_t(Random(int(enabled.size())))];
    Click(m_qualityBoxes[quality]);
    m_oracle->ClickQuality(quality);
    return QString("quality %1").arg(kFirstQuality + quality);
}

QString TestRandomWindow::ClickItem()
{
    std::vector<int> enabled;
    for (int i = 0; i < kItems; ++i) {
        if (m_oracle->m_itemEnabled[std::size_t(i)])
            enabled.push_back(i);
    }
    // Only an item the model holds enabled; disabled ones are clicked by ClickDisabledBox.
    const int item = enabled[std::size_t(Random(int(enabled.size())))];
    Click(m_itemBoxes[item]);
    m_oracle->ClickItem(item);
    return QString("item %1").arg(kFirstItem + item);
}

QString TestRandomWindow::ClearAll()
{
    // A real mouse click on the button's centre.
    QTest::mouseClick(m_clearAll, Qt::LeftButton, {}, m_clearAll->rect().center());
    m_oracle->ClearAll();
    return QStringLiteral("clear all");
}

QString TestRandomWindow::Mismatch() const
{
    // A fault noted during an action wins over every later check.
    if (!m_actionFault.isEmpty())
        return m_actionFault;
    // The window ending or a message box appearing fails the step before any control is compared.
    if (m_ended != 0 || !m_dlg->isVisible())
        return QStringLiteral("the window ended");
    if (m_messages != 0)
        return QStringLiteral("a message box appeared");
    Comparison cmp;
    cmp.Same("selected tab", -1, m_tabBar->currentIndex(), m_oracle->m_tab);
    for (int tab = 0; tab < kTabCount; ++tab)
        cmp.Same("page shown", tab, !m_areas[tab].page->isHidden(), tab == m_oracle->m_tab);
    CompareArea(cmp);
    switch (m_oracle->m_tab) {
    case kSubjectTab:
        CompareSubjectPage(cmp);
        break;
    case kOverallTab:
        CompareOverallPage(cmp);
        break;
    default:
        CompareRecordPage(cmp);
        break;
    }
    return cmp.First();
}

void TestRandomWindow::CompareArea(Comparison &cmp) const
{
    const Area &area = m_areas[m_oracle->m_tab];
    const AreaModel &model = m_oracle->m_areas[m_oracle->m_tab];
    // Only the shown tab's area is compared; the other pages are checked once their tab is
    // selected again.
    cmp.Same("count label", kCountLabel, area.count->text(), CountText(model.Count()));
    cmp.Same("header label", kHeaderLabel, area.header->text(), QStringView());
    for (int k = 0; k < kPageSize; ++k) {
        const int entry = model.first + k;
        // Example: 3 entries from first 0 fill boxes 0 to 2 and leave two empty; 8 entries from
        // first 3 show entries 3 to 7.
        const Text expected = entry < model.Count() ? model.list[std::size_t(entry)] : Text();
        cmp.Same("box", kFirstBox + k, area.boxes[k]->toPlainText(), QStringView(expected));
    }
    // The bar's range is 0..Maximum, its value the first entry, and it is enabled exactly when
    // more than five entries are listed.
    cmp.Same("scroll minimum", kScrollBar, area.bar->minimum(), 0);
    cmp.Same("scroll maximum", kScrollBar, area.bar->maximum(), model.Maximum());
    cmp.Same("scroll position", kScrollBar, area.bar->value(), model.first);
    cmp.Same("scroll bar enabled", kScrollBar, area.bar->isEnabled(), model.Scrollable());
}

void TestRandomWindow::CompareSubjectPage(Comparison &cmp) const
{
    const Oracle &oracle = *m_oracle;
    for (int g = 0; g < kGradeCount; ++g)
        cmp.Same("grade checked", kFirstGrade + g, m_gradeRadios[g]->isChecked(),
                 g == oracle.m_grade);
    for (int i = 0; i < kMovingButtons; ++i) {
        const QPoint place = kButtonPlaces[oracle.m_subject][i];
        // Buttons at kHome must be back where they were when the window opened.
        const QPoint expected = place == kHome ? m_homes[i] : place;
        const QPoint shown = m_subjectButtons[2 + i]->pos();
        cmp.Same("button x", kFirstMovingButton + i, shown.x(), expected.x());
        cmp.Same("button y", kFirstMovingButton + i, shown.y(), expected.y());
    }
    // Only the open subject's panel is shown.
    for (int k = 1; k <= kSubjectCount; ++k)
        cmp.Same("panel shown", kPanelTemplates[k], !m_panels[k].dialog->isHidden(),
                 k == oracle.m_subject);
    if (oracle.m_subject == 0)
        return;

    const Panel &panel = m_panels[oracle.m_subject];
    const PanelModel &model = oracle.m_panels[oracle.m_subject];
    // Combo texts are compared over the shorter length; a count difference has already been noted
    // first.
    cmp.Same("main topics", kTopicCombo, panel.combo->count(), int(model.topics.size()));
    for (int i = 0; i < panel.combo->count() && i < int(model.topics.size()); ++i)
        cmp.Same("main topic", i, panel.combo->itemText(i),
                 QStringView(model.topics[std::size_t(i)]));
    // -1 is expected after a grade click emptied the social-studies combo.
    cmp.Same("selected main topic", kTopicCombo, panel.combo->currentIndex(), model.topic);
    for (int j = 0; j < kSubTopicRadios[oracle.m_subject]; ++j) {
        const bool shown = j < int(model.shown.size());
        // Hidden radios must carry the caption Radio and their 1-based position, for example
        // Radio7 for the seventh.
        const QString caption = shown ? QStringView(model.shown[std::size_t(j)]).toString()
                                      : QStringLiteral("Radio") + QString::number(j + 1);
        cmp.Same("sub-topic shown", kFirstSubTopic + j, !panel.radios[j]->isHidden(), shown);
        cmp.Same("sub-topic caption", kFirstSubTopic + j, panel.radios[j]->text(), caption);
        // The radio at subTopic is checked, none when it is -1.
        cmp.Same("sub-topic checked", kFirstSubTopic + j, panel.radios[j]->isChecked(),
                 j == model.subTopic);
    }
    if (oracle.m_subject == kSocialStudies) {
        // With the field cleared (-1), none of the three field radios may be checked.
        for (int f = 0; f < kFieldCount; ++f)
            cmp.Same("field checked", kFirstField + f, m_fieldRadios[f]->isChecked(),
                     f == model.field);
    }
}

void TestRandomWindow::CompareOverallPage(Comparison &cmp) const
{
    // With m_radio at -1 no radio may be checked.
    for (int r = 0; r < kOverallRadios; ++r)
        cmp.Same("radio checked", kFirstOverallRadio + r, m_overallRadios[r]->isChecked(),
                 r == m_oracle->m_radio);
    // Each quality box's enabled and checked state against the model.
    for (int q = 0; q < kQualities; ++q) {
        cmp.Same("quality enabled", kFirstQuality + q, m_qualityBoxes[q]->isEnabled(),
                 m_oracle->m_qualityEnabled[std::size_t(q)]);
        cmp.Same("quality checked", kFirstQuality + q, m_qualityBoxes[q]->isChecked(),
                 m_oracle->m_qualityChecked[std::size_t(q)]);
    }
}

void TestRandomWindow::CompareRecordPage(Comparison &cmp) const
{
    // Each item box's enabled and checked state against the model.
    for (int i = 0; i < kItems; ++i) {
        cmp.Same("item enabled", kFirstItem + i, m_itemBoxes[i]->isEnabled(),
                 m_oracle->m_itemEnabled[std::size_t(i)]);
        cmp.Same("item checked", kFirstItem + i, m_itemBoxes[i]->isChecked(),
                 m_oracle->m_itemChecked[std::size_t(i)]);
    }
}

QTEST_MAIN(TestRandomWindow)
#include "TestRandomWindow.moc"
