// tavik-bench-interaction: what a teacher's click or scroll costs, each next
// to what it cannot cost less than: the subject lookup against a bare loop
// over the key codes, a click on a record item box and a scroll step against
// bare text assignments of the same texts into the same five boxes, the
// keyword filter against a plain search without folding; on the subject
// page a rebuild with a 観点 filter against the same without, and a switch
// of topic tables against a grade change; a keystroke in the keyword field
// against the same without the house spelling; a keystroke in a class's
// draft against the same keystroke in a bare editor, and the drafts file
// read and written. Run by bench/interaction, which prints the medians and
// their ratios.
#include "core/Catalogues.h"
#include "core/KeywordFilter.h"
#include "core/drafts/ClassDrafts.h"
#include "core/drafts/DraftCsv.h"
#include "core/overall/OverallSelection.h"
#include "core/record/RecordMatching.h"
#include "core/subject/SubjectLookup.h"
#include "core/topics/TopicTables.h"
#include "framework/PictureControl.h"
#include "framework/TabControl.h"
#include "windows/app/TavikDlg.h"
#include "windows/common/PageDialog.h"
#include "windows/drafts/DraftEdit.h"
#include "windows/drafts/DraftFile.h"
#include "windows/drafts/DraftsDlg.h"
#include "windows/subject/DlgTabKyoka.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringEncoder>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

using namespace tavik;

namespace {

constexpr int kRecordTab = 2;
constexpr int kFirstBox = CPageDialog::kFirstBox;
constexpr int kBoxCount = CPageDialog::kBoxCount;
// The record item boxes of the click: the first stays ticked, the second is
// ticked and unticked in turn; the two lists differ in all five boxes.
constexpr int kTickedItem = 4;
constexpr int kClickedItem = 15;
// Lookups run before the measured ones, so that the first measurement finds
// the list in the caches as every later one does.
constexpr int kWarmUp = 1000;

QString ToQString(std::u16string_view text)
{
    return QStringView(text).toString();
}

// The key of a panel selection on the English panel, first grade.
LookupKey EnglishKey(int topic, int subTopic)
{
    PanelSelection selection;
    selection.topic = topic;
    selection.subTopic = subTopic;
    return SubjectLookup::ComposeKey(TopicTables::kEnglish, 0, selection);
}

// The entries whose key codes begin with `prefix`, counted: the comparisons
// of a lookup, written as tightly as they go, and nothing else. Out of line,
// as the lookup is, so that the compiler cannot fold it into the measuring
// loop.
[[gnu::noinline]] int CountMatches(Catalogue list, std::u16string_view prefix)
{
    int count = 0;
    for (const CatalogueEntry &entry : list) {
        const std::u16string_view code = entry.code;
        if (code.size() < prefix.size())
            continue;
        std::size_t i = 0;
        while (i < prefix.size() && code[i] == prefix[i])
            ++i;
        count += i == prefix.size();
    }
    return count;
}

// The words of the field folded in width and case only, as they were before
// the house spelling.
KeywordFilter::Words UnfoldedWords(const QString &text)
{
    KeywordFilter::Words words;
    for (const QString &word :
         text.split(QRegularExpression(QStringLiteral("[ \u3000]")), Qt::SkipEmptyParts))
        words.push_back(KeywordFilter::Fold(word.toStdU16String()));
    return words;
}

// A class of `students` drafts of `length` characters each, made of overall
// remarks; neighbours share some of them, as drafts do.
std::vector<Student> BenchClass(int students, int length)
{
    const Catalogue remarks = Catalogues::Overall();
    std::vector<Student> list;
    for (int i = 0; i < students; ++i) {
        Student student{QString::number(i + 1).toStdU16String(),
                        u"生徒" + QString::number(i + 1).toStdU16String(),
                        {}};
        for (std::size_t k = static_cast<std::size_t>(i) * 2;
             student.draft.size() < static_cast<std::size_t>(length); ++k)
            student.draft += remarks[k % remarks.size()].text;
        student.draft.resize(static_cast<std::size_t>(length));
        list.push_back(std::move(student));
    }
    return list;
}

// Clicks a check box on its indicator, as the mouse does.
void Click(QWidget *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// The window paints what changed, as the event loop would do next.
void Paint(QWidget *window)
{
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
}

} // namespace

class BenchInteraction : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void findMatches_data();
    void findMatches();
    void compareCodes_data() { findMatches_data(); }
    void compareCodes();

    void overallRebuild_data();
    void overallRebuild();
    void recordRebuild_data();
    void recordRebuild();

    void recordClick_data();
    void recordClick();
    void recordClickBare_data() { recordClick_data(); }
    void recordClickBare();

    void scrollStep_data();
    void scrollStep();
    void scrollStepBare_data() { scrollStep_data(); }
    void scrollStepBare();
    void scrollStepDocuments_data() { scrollStep_data(); }
    void scrollStepDocuments();

    void keywordFilter_data();
    void keywordFilter();
    void keywordSearch_data() { keywordFilter_data(); }
    void keywordSearch();
    void keywordKeystroke_data() { recordClick_data(); }
    void keywordKeystroke();
    void keywordKeystrokeUnfolded_data() { recordClick_data(); }
    void keywordKeystrokeUnfolded();

    void subjectRebuildFiltered_data() { subjectRebuild_data(); }
    void subjectRebuildFiltered();
    void subjectRebuild_data();
    void subjectRebuild();
    void topicSetSwitch_data() { gradeChange_data(); }
    void topicSetSwitch();
    void gradeChange_data();
    void gradeChange();

    void draftKeystrokeCore();
    void draftKeystroke_data() { recordClick_data(); }
    void draftKeystroke();
    void draftKeystrokeBare_data() { recordClick_data(); }
    void draftKeystrokeBare();
    void csvWrite();
    void csvRead_data();
    void csvRead();

private:
    CDialog *RecordPage() const { return m_dlg->Page(kRecordTab); }
    QWidget *Control(int id) const
    {
        return RecordPage()->findChild<QWidget *>(QString::number(id), Qt::FindDirectChildrenOnly);
    }
    // The main window, shown on the record page's tab with item box
    // kTickedItem ticked; the sentence boxes in m_boxes.
    void ShowRecordList();
    // The main window on the subject page, the English panel open at its
    // first main topic: the first year's grammar.
    void ShowEnglishGrammar();
    QAbstractButton *SubjectControl(int id) const
    {
        return m_dlg->Page(0)->findChild<QAbstractButton *>(QString::number(id),
                                                            Qt::FindDirectChildrenOnly);
    }
    // Clicks between two English sub-topics, `filtered` with the 観点 知.
    void SubTopicClicks(bool filtered);
    // The record list for a set of ticked items.
    static MatchList RecordList(std::initializer_list<int> items);
    static QStringList FirstTexts(const MatchList &list, int first);
    // Keystrokes in the keyword field; `unfolded` hands the pages words
    // without the house spelling.
    void Keystrokes(bool paint, bool unfolded);

    std::unique_ptr<CTavikDlg> m_dlg;
    std::array<QPlainTextEdit *, kBoxCount> m_boxes{};
    int m_sink = 0;
};

void BenchInteraction::cleanup()
{
    m_dlg.reset();
}

void BenchInteraction::findMatches_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("subTopic");
    QTest::newRow("prompt") << 0 << -1;
    QTest::newRow("topic") << 1 << -1;
    QTest::newRow("sub-topic") << 1 << 0;
}

// The lookup over the English list as the subject page runs it.
void BenchInteraction::findMatches()
{
    QFETCH(int, topic);
    QFETCH(int, subTopic);
    const SubjectLookup lookup;
    const LookupKey key = EnglishKey(topic, subTopic);
    MatchList matches;
    matches.Reserve(lookup.LongestList());
    for (int i = 0; i < kWarmUp; ++i)
        lookup.FindMatches(TopicTables::kEnglish, key, matches);
    QBENCHMARK
    {
        lookup.FindMatches(TopicTables::kEnglish, key, matches);
    }
    QVERIFY(matches.Count() > 0);
}

// The limit of the lookup: the same key-code comparisons, counted, no list.
void BenchInteraction::compareCodes()
{
    QFETCH(int, topic);
    QFETCH(int, subTopic);
    const Catalogue list = SubjectLookup().List(TopicTables::kEnglish);
    const LookupKey key = EnglishKey(topic, subTopic);
    const std::u16string prefix(key.key.begin(), key.key.begin() + key.length);
    int count = 0;
    for (int i = 0; i < kWarmUp; ++i)
        count = CountMatches(list, prefix);
    QBENCHMARK
    {
        count = CountMatches(list, prefix);
    }
    m_sink += count;
    QVERIFY(count > 0);
}

void BenchInteraction::overallRebuild_data()
{
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("quality");
    QTest::newRow("target") << 0 << "00000";
    QTest::newRow("target, two qualities") << 1 << "10100";
    QTest::newRow("aspect") << 5 << "00000";
}

// A click on the overall page without its widgets: rebuild, then facets.
void BenchInteraction::overallRebuild()
{
    QFETCH(int, radio);
    QFETCH(QString, quality);
    const std::u16string pattern = quality.toStdU16String();
    MatchList matches;
    std::array<bool, OverallSelection::kQualityCount> enabled{};
    QBENCHMARK
    {
        OverallSelection::Rebuild(Catalogues::Overall(), radio, pattern, matches);
        enabled = OverallSelection::EnabledQualities(pattern, matches);
    }
    m_sink += std::count(enabled.begin(), enabled.end(), true);
    QVERIFY(matches.Count() > 0);
}

void BenchInteraction::recordRebuild_data()
{
    QTest::addColumn<QString>("selection");
    QTest::newRow("one item") << "1000000000000000";
    QTest::newRow("two items") << "1010000000000000";
    QTest::newRow("three items") << "0000000001100001";
}

// A click on the record page without its widgets: rebuild, then facets.
void BenchInteraction::recordRebuild()
{
    QFETCH(QString, selection);
    const std::u16string pattern = selection.toStdU16String();
    MatchList matches;
    std::array<bool, RecordMatching::kItemCount> enabled{};
    QBENCHMARK
    {
        RecordMatching::Rebuild(Catalogues::Record(), pattern, matches);
        enabled = RecordMatching::EnabledItems(pattern, matches);
    }
    m_sink += std::count(enabled.begin(), enabled.end(), true);
    QVERIFY(matches.Count() > 0);
}

void BenchInteraction::ShowRecordList()
{
    m_dlg = std::make_unique<CTavikDlg>();
    QVERIFY(m_dlg->Create(nullptr));
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
    auto *tabs = m_dlg->Item<TabControl>(CTavikDlg::kTabControl);
    tabs->SetCurSel(kRecordTab);
    m_dlg->SendCommand(CTavikDlg::kTabControl, CDialog::TCN_SELCHANGE);
    QTRY_VERIFY(RecordPage()->isVisible());
    Click(Control(CDlgTabShido::kFirstItem + kTickedItem));
    for (int k = 0; k < kBoxCount; ++k)
        m_boxes[static_cast<std::size_t>(k)] =
            qobject_cast<QPlainTextEdit *>(Control(kFirstBox + k));
    QCOMPARE(m_boxes[0]->toPlainText(), FirstTexts(RecordList({kTickedItem}), 0).value(0));
    Paint(m_dlg.get());
}

MatchList BenchInteraction::RecordList(std::initializer_list<int> items)
{
    std::array<int, RecordMatching::kItemCount> checks{};
    for (int item : items)
        checks[static_cast<std::size_t>(item)] = 1;
    MatchList matches;
    RecordMatching::Rebuild(Catalogues::Record(), RecordMatching::SelectionPattern(checks),
                            matches);
    return matches;
}

QStringList BenchInteraction::FirstTexts(const MatchList &list, int first)
{
    QStringList texts;
    for (int k = first; k < first + kBoxCount; ++k)
        texts << (k < list.Count() ? ToQString(list.Text(k)) : QString());
    return texts;
}

void BenchInteraction::recordClick_data()
{
    QTest::addColumn<bool>("paint");
    QTest::newRow("filled") << false;
    QTest::newRow("shown") << true;
}

// The whole path of a click on a record item box: the check box, the
// rebuild, the facet update and the five boxes filled; "shown" with the
// mouse events (the box repaints itself on press) and the painting of all
// that changed. Every click alternates between two lists.
void BenchInteraction::recordClick()
{
    QFETCH(bool, paint);
    ShowRecordList();
    if (QTest::currentTestFailed())
        return;
    auto *item = qobject_cast<QAbstractButton *>(Control(CDlgTabShido::kFirstItem + kClickedItem));
    QBENCHMARK
    {
        if (paint) {
            Click(item);
            Paint(m_dlg.get());
        } else {
            item->click();
        }
    }
    QVERIFY(!m_boxes[0]->toPlainText().isEmpty());
}

// What the toolkit alone costs for the same result: the same texts set into
// the same five boxes, alternating as the clicks do.
void BenchInteraction::recordClickBare()
{
    QFETCH(bool, paint);
    ShowRecordList();
    if (QTest::currentTestFailed())
        return;
    const std::array lists{FirstTexts(RecordList({kTickedItem, kClickedItem}), 0),
                           FirstTexts(RecordList({kTickedItem}), 0)};
    std::size_t turn = 0;
    QBENCHMARK
    {
        const QStringList &texts = lists[turn];
        turn = 1 - turn;
        for (int k = 0; k < kBoxCount; ++k)
            m_boxes[static_cast<std::size_t>(k)]->setPlainText(texts[k]);
        if (paint)
            Paint(m_dlg.get());
    }
    QVERIFY(!m_boxes[0]->toPlainText().isEmpty());
}

void BenchInteraction::scrollStep_data()
{
    recordClick_data();
}

// One entry down or up with the arrow keys on the scroll bar: every box
// shows the text of its neighbour.
void BenchInteraction::scrollStep()
{
    QFETCH(bool, paint);
    ShowRecordList();
    if (QTest::currentTestFailed())
        return;
    auto *bar = qobject_cast<QScrollBar *>(Control(CPageDialog::kScrollBar));
    QVERIFY(bar->isEnabled());
    bar->setFocus();
    bool down = true;
    QBENCHMARK
    {
        QTest::keyClick(bar, down ? Qt::Key_Down : Qt::Key_Up);
        down = !down;
        if (paint)
            Paint(m_dlg.get());
    }
    QVERIFY(bar->value() <= 1);
}

// The toolkit's cost of a step: five texts set, shifted by one entry.
void BenchInteraction::scrollStepBare()
{
    QFETCH(bool, paint);
    ShowRecordList();
    if (QTest::currentTestFailed())
        return;
    const MatchList list = RecordList({kTickedItem});
    const std::array windows{FirstTexts(list, 1), FirstTexts(list, 0)};
    std::size_t turn = 0;
    QBENCHMARK
    {
        const QStringList &texts = windows[turn];
        turn = 1 - turn;
        for (int k = 0; k < kBoxCount; ++k)
            m_boxes[static_cast<std::size_t>(k)]->setPlainText(texts[k]);
        if (paint)
            Paint(m_dlg.get());
    }
    QVERIFY(!m_boxes[0]->toPlainText().isEmpty());
}

// A step that hands each box the document of its new entry, built once,
// instead of a new text: what moving laid-out texts from box to box could
// save. The program does not work so. A box given another document lays it
// out again on its next paint, so only "shown" compares like with like.
void BenchInteraction::scrollStepDocuments()
{
    QFETCH(bool, paint);
    ShowRecordList();
    if (QTest::currentTestFailed())
        return;
    const MatchList list = RecordList({kTickedItem});
    std::vector<std::unique_ptr<QTextDocument>> documents;
    for (int i = 0; i <= kBoxCount; ++i) {
        auto document = std::make_unique<QTextDocument>();
        document->setDocumentLayout(new QPlainTextDocumentLayout(document.get()));
        document->setDefaultFont(m_boxes[0]->font());
        document->setPlainText(ToQString(list.Text(i)));
        documents.push_back(std::move(document));
    }
    int first = 0;
    QBENCHMARK
    {
        first = 1 - first;
        for (int k = 0; k < kBoxCount; ++k)
            m_boxes[static_cast<std::size_t>(k)]->setDocument(
                documents[static_cast<std::size_t>(first + k)].get());
        if (paint)
            Paint(m_dlg.get());
    }
    QCOMPARE(m_boxes[0]->toPlainText(), ToQString(list.Text(first)));
    // The boxes go before the documents that they show.
    m_dlg.reset();
}

void BenchInteraction::keywordFilter_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("one word") << QStringLiteral("グラフ");
    QTest::newRow("two words") << QStringLiteral("関数　グラフ");
    QTest::newRow("Latin, full-width") << QStringLiteral("ＡＬＴ");
}

// The subject page's list when the words alone decide, for every grade: all
// five subjects gathered, then narrowed by the words.
void BenchInteraction::keywordFilter()
{
    QFETCH(QString, input);
    const SubjectLookup lookup;
    const KeywordFilter::Words words = KeywordFilter::Split(input.toStdU16String());
    MatchList matches;
    matches.Reserve(lookup.TotalSize());
    for (int i = 0; i < kWarmUp / 10; ++i) {
        lookup.FindGradeMatches(-1, matches);
        KeywordFilter::Keep(matches, words);
    }
    QBENCHMARK
    {
        lookup.FindGradeMatches(-1, matches);
        KeywordFilter::Keep(matches, words);
    }
    m_sink += matches.Count();
    QVERIFY(matches.Count() > 0);
}

// The limit of the filter: the same words found by the library's search in
// the same texts, unfolded, counted.
void BenchInteraction::keywordSearch()
{
    QFETCH(QString, input);
    // The catalogue holds the ASCII forms.
    const KeywordFilter::Words folded = KeywordFilter::Split(input.toStdU16String());
    std::vector<std::u16string> words;
    for (const std::u16string &word : folded) {
        std::u16string ascii = word;
        for (char16_t &c : ascii) {
            if (c >= u'a' && c <= u'z')
                c = static_cast<char16_t>(c - u'a' + u'A');
        }
        words.push_back(ascii);
    }
    const SubjectLookup lookup;
    int count = 0;
    QBENCHMARK
    {
        count = 0;
        for (int subject = 1; subject <= TopicTables::kSubjectCount; ++subject) {
            for (const CatalogueEntry &entry : lookup.List(subject)) {
                count += std::all_of(words.begin(), words.end(), [&](const std::u16string &w) {
                    return entry.text.find(w) != std::u16string_view::npos;
                });
            }
        }
    }
    m_sink += count;
    QVERIFY(count > 0);
}

// One keystroke in the keyword field, on the subject page before any
// subject is chosen: the words alone list the first year's remarks of all
// five subjects. Each keystroke adds "t" to "AL" or takes it away again.
void BenchInteraction::keywordKeystroke()
{
    QFETCH(bool, paint);
    Keystrokes(paint, false);
}

// The same keystrokes with the words handed to the pages as they were
// before the house spelling: split and folded in width and case only.
void BenchInteraction::keywordKeystrokeUnfolded()
{
    QFETCH(bool, paint);
    Keystrokes(paint, true);
}

void BenchInteraction::Keystrokes(bool paint, bool unfolded)
{
    m_dlg = std::make_unique<CTavikDlg>();
    QVERIFY(m_dlg->Create(nullptr));
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
    auto *field = m_dlg->findChild<QLineEdit *>(QString::number(CTavikDlg::kKeywordField));
    QVERIFY(field);
    if (unfolded) {
        QObject::disconnect(field, &QLineEdit::textChanged, m_dlg.get(), nullptr);
        connect(field, &QLineEdit::textChanged, m_dlg.get(), [this](const QString &text) {
            const KeywordFilter::Words words = UnfoldedWords(text);
            for (int tab = 0; tab < CTavikDlg::kTabCount; ++tab)
                static_cast<CPageDialog *>(m_dlg->Page(tab))->SetKeywords(words);
        });
    }
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("AL"));
    Paint(m_dlg.get());
    bool add = true;
    QBENCHMARK
    {
        if (add)
            QTest::keyClick(field, Qt::Key_T, Qt::NoModifier);
        else
            QTest::keyClick(field, Qt::Key_Backspace);
        add = !add;
        if (paint)
            Paint(m_dlg.get());
    }
    QVERIFY(field->text().startsWith(QStringLiteral("AL")));
}

void BenchInteraction::ShowEnglishGrammar()
{
    m_dlg = std::make_unique<CTavikDlg>();
    QVERIFY(m_dlg->Create(nullptr));
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
    QWidget *page = m_dlg->Page(0);
    auto *english = page->findChild<PictureControl *>("1010", Qt::FindDirectChildrenOnly);
    QVERIFY(english);
    emit english->clicked();
    auto *panel = page->findChild<QWidget *>("147");
    auto *combo = panel->findChild<QComboBox *>("1016");
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    Paint(m_dlg.get());
}

void BenchInteraction::subjectRebuild_data()
{
    QTest::addColumn<bool>("paint");
    QTest::newRow("filled") << false;
}

void BenchInteraction::SubTopicClicks(bool filtered)
{
    ShowEnglishGrammar();
    if (QTest::currentTestFailed())
        return;
    if (filtered)
        SubjectControl(CDlgTabKyoka::kFirstAspect + 1)->click();
    QWidget *panel = m_dlg->Page(0)->findChild<QWidget *>("147");
    const std::array radios{panel->findChild<QAbstractButton *>("1003"),
                            panel->findChild<QAbstractButton *>("1004")};
    std::size_t turn = 0;
    QBENCHMARK
    {
        radios[turn]->click();
        turn = 1 - turn;
    }
    QCOMPARE(SubjectControl(CDlgTabKyoka::kFirstAspect + 1)->isChecked(), filtered);
}

// A sub-topic click on the subject page with the 観点 知 chosen: the lookup,
// the words, the filters' radios and the filter, and the five boxes.
void BenchInteraction::subjectRebuildFiltered()
{
    SubTopicClicks(true);
}

// The same click with both filters at すべて.
void BenchInteraction::subjectRebuild()
{
    SubTopicClicks(false);
}

void BenchInteraction::gradeChange_data()
{
    QTest::addColumn<bool>("paint");
    QTest::newRow("filled") << false;
}

// From an open subject, a switch of topic tables: the panel closes, every
// panel takes the other set, and the English button opens it again.
void BenchInteraction::topicSetSwitch()
{
    ShowEnglishGrammar();
    if (QTest::currentTestFailed())
        return;
    auto *english = m_dlg->Page(0)->findChild<PictureControl *>("1010");
    QAbstractButton *box = SubjectControl(CDlgTabKyoka::kCurrentSetBox);
    QBENCHMARK
    {
        box->click();
        emit english->clicked();
    }
    QVERIFY(m_dlg->Page(0)->findChild<QWidget *>("147")->isVisible());
}

// From an open subject, a grade change: the panels reset, the list of the
// other grade shown; the English button pressed again as above.
void BenchInteraction::gradeChange()
{
    ShowEnglishGrammar();
    if (QTest::currentTestFailed())
        return;
    auto *english = m_dlg->Page(0)->findChild<PictureControl *>("1010");
    const std::array grades{SubjectControl(CDlgTabKyoka::kFirstGrade + 1),
                            SubjectControl(CDlgTabKyoka::kFirstGrade)};
    std::size_t turn = 0;
    QBENCHMARK
    {
        grades[turn]->click();
        turn = 1 - turn;
        emit english->clicked();
    }
    QVERIFY(m_dlg->Page(0)->findChild<QWidget *>("147")->isVisible());
}

namespace {

constexpr int kDraftStudents = 40;
constexpr int kDraftLength = 300;
// The student being written, in the middle of the class.
constexpr int kDraftStudent = 20;
constexpr int kCsvStudents = 200;
constexpr int kCsvLength = 400;

} // namespace

// What the core does on a keystroke in a draft: the draft into the model
// and the sentence index, the count, the highlights, the marks of the list.
void BenchInteraction::draftKeystrokeCore()
{
    ClassDrafts drafts;
    drafts.Replace(BenchClass(kDraftStudents, kDraftLength));
    const std::u16string base = drafts.At(kDraftStudent).draft;
    const std::array texts{base + u"あ", base};
    std::size_t turn = 0;
    int sink = 0;
    QBENCHMARK
    {
        drafts.SetDraft(kDraftStudent, texts[turn]);
        turn = 1 - turn;
        sink += DraftText::Count(drafts.At(kDraftStudent).draft);
        sink += static_cast<int>(drafts.SharedSentences(kDraftStudent).size());
        for (int i = 0; i < drafts.Count(); ++i)
            sink += drafts.SharesSentence(i);
    }
    m_sink += sink;
    QVERIFY(drafts.SharesSentence(kDraftStudent));
}

// A keystroke in the drafts window, a letter typed or taken away at the end
// of a draft among 40: "filled" until the window shows the count, the
// highlights and the marks, "shown" with the painting of both windows.
void BenchInteraction::draftKeystroke()
{
    QFETCH(bool, paint);
    m_dlg = std::make_unique<CTavikDlg>();
    QVERIFY(m_dlg->Create(nullptr));
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
    m_dlg->OpenDrafts();
    CDraftsDlg *window = m_dlg->DraftsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const std::vector<Student> students = BenchClass(kDraftStudents, kDraftLength);
    QStringList names;
    for (const Student &student : students)
        names << QString::fromStdU16String(student.name);
    QApplication::clipboard()->setText(names.join('\n'));
    window->findChild<QAbstractButton *>(QString::number(CDraftsDlg::kPasteNames))->click();
    auto *list = window->findChild<QTableWidget *>(QString::number(CDraftsDlg::kStudentList));
    auto *editor = window->findChild<CDraftEdit *>(QString::number(CDraftsDlg::kDraftEdit));
    for (int i = 0; i < kDraftStudents; ++i) {
        list->setCurrentCell(i, CDraftsDlg::kNameColumn);
        editor->setPlainText(
            QString::fromStdU16String(students[static_cast<std::size_t>(i)].draft));
    }
    list->setCurrentCell(kDraftStudent, CDraftsDlg::kNameColumn);
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    Paint(window);
    Paint(m_dlg.get());
    bool add = true;
    QBENCHMARK
    {
        if (add)
            QTest::keyClick(editor, Qt::Key_A);
        else
            QTest::keyClick(editor, Qt::Key_Backspace);
        add = !add;
        if (paint) {
            Paint(window);
            Paint(m_dlg.get());
        }
    }
    QVERIFY(!editor->Marks().empty());
}

// The toolkit's cost of the same keystroke: a bare editor as large, in the
// same font, holding the same draft.
void BenchInteraction::draftKeystrokeBare()
{
    QFETCH(bool, paint);
    m_dlg = std::make_unique<CTavikDlg>();
    QVERIFY(m_dlg->Create(nullptr));
    m_dlg->OpenDrafts();
    const QPlainTextEdit *model =
        m_dlg->DraftsWindow()->findChild<QPlainTextEdit *>(QString::number(CDraftsDlg::kDraftEdit));
    QPlainTextEdit editor;
    editor.setFont(model->font());
    editor.resize(model->size());
    editor.setPlainText(
        QString::fromStdU16String(BenchClass(kDraftStudents, kDraftLength)[kDraftStudent].draft));
    m_dlg.reset();
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.setFocus();
    editor.moveCursor(QTextCursor::End);
    Paint(&editor);
    bool add = true;
    QBENCHMARK
    {
        if (add)
            QTest::keyClick(&editor, Qt::Key_A);
        else
            QTest::keyClick(&editor, Qt::Key_Backspace);
        add = !add;
        if (paint)
            Paint(&editor);
    }
    QVERIFY(!editor.toPlainText().isEmpty());
}

// The class of 200 students of 400 characters into the bytes of a file.
void BenchInteraction::csvWrite()
{
    const std::vector<Student> students = BenchClass(kCsvStudents, kCsvLength);
    QByteArray bytes;
    QBENCHMARK
    {
        bytes = DraftFile::Encode(QString::fromStdU16String(DraftCsv::Write(students)));
    }
    QVERIFY(bytes.size() > kCsvStudents * kCsvLength);
}

void BenchInteraction::csvRead_data()
{
    QTest::addColumn<bool>("shiftJis");
    QTest::newRow("UTF-8") << false;
    QTest::newRow("Shift_JIS") << true;
}

// The same file back into students, decoded and checked.
void BenchInteraction::csvRead()
{
    QFETCH(bool, shiftJis);
    const QString text =
        QString::fromStdU16String(DraftCsv::Write(BenchClass(kCsvStudents, kCsvLength)));
    QStringEncoder toShiftJis("windows-31j");
    const QByteArray bytes =
        shiftJis ? QByteArray(toShiftJis.encode(text)) : DraftFile::Encode(text);
    std::size_t count = 0;
    QBENCHMARK
    {
        const DraftFile::Decoded decoded = DraftFile::Decode(bytes);
        const QStringView view(decoded.text);
        count =
            DraftCsv::Read({view.utf16(), static_cast<std::size_t>(view.size())}).students.size();
    }
    QCOMPARE(count, std::size_t(kCsvStudents));
}

QTEST_MAIN(BenchInteraction)
#include "BenchInteraction.moc"
