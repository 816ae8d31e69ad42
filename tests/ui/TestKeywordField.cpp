// The keyword field through the real main window and the built-in
// catalogues: what each page lists for the words typed, with and without a
// selection of its own, the boxes that the facet update leaves enabled, the
// keys in the field, and the highlight that never enters the copied text.
// The expected lists come from the catalogues through a plain
// case-insensitive search: the catalogues hold no full-width Latin letters,
// digits or symbols, so a full-width word finds what its ASCII form finds.
#include "UiTest.h"
#include "core/Catalogues.h"
#include "framework/TabControl.h"
#include "windows/app/TavikDlg.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <memory>

using tavik::Catalogue;
using tavik::CatalogueEntry;
using tavik::CDialog;
using tavik::CTavikDlg;

namespace {

using uitest::kBoxCount;
using uitest::kFirstBox;
using uitest::kOverallTab;
using uitest::kRecordTab;
using uitest::kSubjectTab;

constexpr int kFirstItem = 1017;
constexpr int kRecordItems = 16;
constexpr int kQualities = 5;
constexpr int kFirstQualityFlag = 3;
constexpr int kMathematics = 2;
constexpr int kMathematicsButton = 1007;
constexpr int kSocialStudies = 4;

struct Remark
{
    QString text;
    QString code;
};
using Remarks = QList<Remark>;

Remarks Entries(Catalogue catalogue)
{
    Remarks remarks;
    for (const CatalogueEntry &entry : catalogue)
        remarks.append({QStringView(entry.text).toString(), QStringView(entry.code).toString()});
    return remarks;
}

// The remarks that contain every word, ignoring the case of Latin letters.
Remarks Containing(const Remarks &remarks, const QStringList &words)
{
    Remarks kept;
    for (const Remark &remark : remarks) {
        if (std::all_of(words.begin(), words.end(), [&](const QString &word) {
                return remark.text.contains(word, Qt::CaseInsensitive);
            }))
            kept.append(remark);
    }
    return kept;
}

// Every remark of grade 0 to 2 in the five subjects, in subject order;
// social studies has fields, not grades.
Remarks GradeRemarks(int grade)
{
    Remarks remarks;
    for (int subject = 1; subject <= 5; ++subject) {
        for (const Remark &remark : Entries(tavik::Catalogues::Subject(subject))) {
            // A remark without a code in the panels' tables is never listed.
            if (remark.code.isEmpty())
                continue;
            if (subject == kSocialStudies || remark.code.startsWith(QString::number(grade + 1)))
                remarks.append(remark);
        }
    }
    return remarks;
}

QStringList Window(const Remarks &remarks, int first)
{
    QStringList texts;
    for (int k = first; k < first + kBoxCount; ++k)
        texts << (k < remarks.size() ? remarks[k].text : QString());
    return texts;
}

using uitest::CountText;

using uitest::Click;

} // namespace

class TestKeywordField : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sitsBesideTheTabs();
    void narrowsSubjectList();
    void wordsAloneDecide_data();
    void wordsAloneDecide();
    void facetsFollowTheWords_data();
    void facetsFollowTheWords();
    void fullWidthInput_data();
    void fullWidthInput();
    void keysInTheField();
    void hiddenPageFollowsWhenShown();
    void pageMadeAfterTheWords_data();
    void pageMadeAfterTheWords();
    void clearButtonEmptiesTheField();
    void highlightStaysOutOfTheCopy();
    void variantsFindTheHouseSpelling_data();
    void variantsFindTheHouseSpelling();
    void clearDropsUnconvertedText_data();
    void clearDropsUnconvertedText();
    void textLeftUnconvertedStaysOutOfBoxes();

private:
    QWidget *Page(int tab) const { return m_dlg->Page(tab); }
    template <typename T = QWidget> T *Control(int tab, int id) const
    {
        return uitest::Control<T>(Page(tab), id);
    }
    QLineEdit *Field() const
    {
        return uitest::Control<QLineEdit>(m_dlg.get(), CTavikDlg::kKeywordField);
    }
    QPlainTextEdit *Box(int tab, int k) const
    {
        return Control<QPlainTextEdit>(tab, kFirstBox + k);
    }
    QStringList BoxTexts(int tab) const;
    QString Count(int tab) const { return Control<QLabel>(tab, 1035)->text(); }
    QScrollBar *Bar(int tab) const { return Control<QScrollBar>(tab, 1033); }
    void ClickTab(int tab);
    // Text as an input method delivers it, added at the cursor.
    void Commit(const QString &text);
    // Boxes 1017 and on: ticked ones enabled, the others where some listed
    // remark carries their flag.
    void VerifyFacets(int tab, int boxes, int firstFlag, const Remarks &listed);
    // The count, the five texts and the enabled boxes 1017 and on of a page.
    QStringList State(int tab) const;
    void NewWindow();

    std::unique_ptr<CTavikDlg> m_dlg;
};

void TestKeywordField::init()
{
    NewWindow();
}

void TestKeywordField::NewWindow()
{
    m_dlg.reset();
    m_dlg = std::make_unique<CTavikDlg>();
    QVERIFY(m_dlg->Create(nullptr));
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    QVERIFY(Field());
}

QStringList TestKeywordField::State(int tab) const
{
    const int boxes = tab == kOverallTab ? kQualities : kRecordItems;
    return QStringList{Count(tab)}
           << BoxTexts(tab)
           << uitest::ButtonMask(Page(tab), kFirstItem, kFirstItem + boxes - 1, true);
}

void TestKeywordField::cleanup()
{
    m_dlg.reset();
}

QStringList TestKeywordField::BoxTexts(int tab) const
{
    QStringList texts;
    for (int k = 0; k < kBoxCount; ++k)
        texts << Box(tab, k)->toPlainText();
    return texts;
}

void TestKeywordField::ClickTab(int tab)
{
    QTabBar *bar = m_dlg->Item<tavik::TabControl>(CTavikDlg::kTabControl)->Bar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    QTRY_VERIFY(Page(tab)->isVisible());
}

void TestKeywordField::Commit(const QString &text)
{
    Field()->setFocus(Qt::MouseFocusReason);
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(Field(), &event);
}

void TestKeywordField::VerifyFacets(int tab, int boxes, int firstFlag, const Remarks &listed)
{
    for (int i = 0; i < boxes; ++i) {
        auto *box = Control<QAbstractButton>(tab, kFirstItem + i);
        const bool carried = std::any_of(listed.begin(), listed.end(), [&](const Remark &r) {
            return r.code.at(firstFlag + i) == QLatin1Char('1');
        });
        QVERIFY2(box->isEnabled() == (box->isChecked() || carried),
                 qPrintable(QStringLiteral("box %1").arg(kFirstItem + i)));
    }
}

void TestKeywordField::sitsBesideTheTabs()
{
    QLineEdit *field = Field();
    QCOMPARE(field->placeholderText(), QStringLiteral("キーワードで絞り込み"));
    QCOMPARE(field->accessibleName(), QStringLiteral("キーワードで絞り込み"));
    QVERIFY(field->text().isEmpty());
    const QRect manual = m_dlg->GetDlgItem(CTavikDlg::kManualButton)->geometry();
    auto *tabs = m_dlg->Item<tavik::TabControl>(CTavikDlg::kTabControl);
    const QRect lastTab = tabs->GetItemRect(2).translated(tabs->pos());
    QCOMPARE(field->y(), manual.y());
    QCOMPARE(field->height(), manual.height());
    QVERIFY(field->geometry().left() > lastTab.right());
    QVERIFY(field->geometry().right() < manual.left());
    QVERIFY(field->width() > 150);
    // In the tab order right after the tabs.
    tabs->Bar()->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(tabs->Bar()));
    QTest::keyClick(tabs->Bar(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(field));
}

// Mathematics, second year, scrolled down: each word narrows the list, which
// keeps its remembered first entry as far as the shorter list allows.
void TestKeywordField::narrowsSubjectList()
{
    Click(Control(kSubjectTab, 1004));
    Click(Control(kSubjectTab, kMathematicsButton));
    Remarks all;
    for (const Remark &remark : Entries(tavik::Catalogues::Subject(kMathematics))) {
        if (remark.code.startsWith(QLatin1Char('2')))
            all.append(remark);
    }
    QCOMPARE(Count(kSubjectTab), CountText(all.size()));
    const Remarks graphs = Containing(all, {"グラフ"});
    const Remarks functionGraphs = Containing(all, {"グラフ", "関数"});
    // Scrolled one entry past the last full window of the shorter list, so
    // that each word moves the first entry up.
    const int scrolled = static_cast<int>(graphs.size()) - kBoxCount + 1;
    const int first = scrolled - 1;
    const int second = std::min(first, static_cast<int>(functionGraphs.size()) - kBoxCount);
    QVERIFY(first > 0 && scrolled + kBoxCount <= all.size() && second > 0 && second < first);
    Bar(kSubjectTab)->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < scrolled; ++i)
        QTest::keyClick(Bar(kSubjectTab), Qt::Key_Down);
    QCOMPARE(BoxTexts(kSubjectTab), Window(all, scrolled));
    Commit(QStringLiteral("グラフ"));
    QCOMPARE(Count(kSubjectTab), CountText(graphs.size()));
    QCOMPARE(BoxTexts(kSubjectTab), Window(graphs, first));
    QCOMPARE(Bar(kSubjectTab)->maximum(), graphs.size() - kBoxCount);
    QCOMPARE(Bar(kSubjectTab)->value(), first);

    Commit(QStringLiteral("　関数"));
    QCOMPARE(Count(kSubjectTab), CountText(functionGraphs.size()));
    QCOMPARE(BoxTexts(kSubjectTab), Window(functionGraphs, second));

    // Without words the whole list again, from the entry remembered last.
    Field()->clear();
    QCOMPARE(Count(kSubjectTab), CountText(all.size()));
    QCOMPARE(BoxTexts(kSubjectTab), Window(all, second));
}

void TestKeywordField::wordsAloneDecide_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("word");
    QTest::newRow("subject page, no subject chosen") << kSubjectTab << "グラフ";
    QTest::newRow("overall page, no radio chosen") << kOverallTab << "部活動";
    QTest::newRow("record page, nothing ticked") << kRecordTab << "部活動";
}

// Where the page's selection lists nothing yet, the words alone decide; with
// the words gone the page is back where it started.
void TestKeywordField::wordsAloneDecide()
{
    QFETCH(int, tab);
    QFETCH(QString, word);
    ClickTab(tab);
    const Remarks catalogue = tab == kSubjectTab   ? GradeRemarks(0)
                              : tab == kOverallTab ? Entries(tavik::Catalogues::Overall())
                                                   : Entries(tavik::Catalogues::Record());
    const Remarks expected = Containing(catalogue, {word});
    QVERIFY(expected.size() > kBoxCount);
    Commit(word);
    QCOMPARE(Count(tab), CountText(expected.size()));
    QCOMPARE(BoxTexts(tab), Window(expected, 0));
    QVERIFY(Bar(tab)->isEnabled());

    if (tab == kSubjectTab) {
        // The words follow the grade.
        const Remarks third = Containing(GradeRemarks(2), {word});
        Click(Control(tab, 1005));
        QCOMPARE(Count(tab), CountText(third.size()));
        QCOMPARE(BoxTexts(tab), Window(third, 0));
        // The subjects follow each other in their order to the end.
        const int last = static_cast<int>(third.size()) - kBoxCount;
        Bar(tab)->setFocus(Qt::TabFocusReason);
        for (int i = 0; i <= last / kBoxCount; ++i)
            QTest::keyClick(Bar(tab), Qt::Key_PageDown);
        QCOMPARE(BoxTexts(tab), Window(third, last));
    }
    if (tab == kOverallTab) {
        // The quality boxes still wait for a target radio.
        for (int q = 0; q < kQualities; ++q)
            QVERIFY(!Control(tab, kFirstItem + q)->isEnabled());
    }
    if (tab == kRecordTab)
        VerifyFacets(tab, kRecordItems, 0, expected);

    Field()->clear();
    QCOMPARE(Count(tab), CountText(0));
    QCOMPARE(BoxTexts(tab), QStringList(kBoxCount, QString()));
    QVERIFY(!Bar(tab)->isEnabled());
    if (tab == kRecordTab) {
        for (int i = 0; i < kRecordItems; ++i)
            QVERIFY(Control(tab, kFirstItem + i)->isEnabled());
    }
}

void TestKeywordField::facetsFollowTheWords_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("firstFlag");
    QTest::newRow("record page, 明朗・快活 ticked")
        << kRecordTab << 1017 << "学級" << kRecordItems << 0;
    QTest::newRow("overall page, 成果が表れている生徒向け")
        << kOverallTab << 1003 << "発表" << kQualities << kFirstQualityFlag;
}

// The boxes left enabled are those that can narrow the list as shown, and
// come back when the words go.
void TestKeywordField::facetsFollowTheWords()
{
    QFETCH(int, tab);
    QFETCH(int, clicked);
    QFETCH(QString, word);
    QFETCH(int, boxes);
    QFETCH(int, firstFlag);
    ClickTab(tab);
    Click(Control(tab, clicked));
    const int flag = tab == kRecordTab ? clicked - kFirstItem : clicked - 1003;
    Remarks selected;
    const Catalogue catalogue =
        tab == kRecordTab ? tavik::Catalogues::Record() : tavik::Catalogues::Overall();
    for (const Remark &remark : Entries(catalogue)) {
        if (remark.code.at(flag) == QLatin1Char('1'))
            selected.append(remark);
    }
    const Remarks narrowed = Containing(selected, {word});
    Commit(word);
    QCOMPARE(Count(tab), CountText(narrowed.size()));
    QCOMPARE(BoxTexts(tab), Window(narrowed, 0));
    VerifyFacets(tab, boxes, firstFlag, narrowed);
    int disabled = 0;
    for (int i = 0; i < boxes; ++i)
        disabled += !Control(tab, kFirstItem + i)->isEnabled();
    QVERIFY2(disabled > 0, "the words should leave some box without a remark");

    // A box ticked under the words narrows further, and the facets follow.
    if (tab == kRecordTab) {
        int next = 1;
        while (!Control(tab, kFirstItem + next)->isEnabled())
            ++next;
        Click(Control(tab, kFirstItem + next));
        Remarks both;
        for (const Remark &remark : narrowed) {
            if (remark.code.at(next) == QLatin1Char('1'))
                both.append(remark);
        }
        QCOMPARE(Count(tab), CountText(both.size()));
        VerifyFacets(tab, boxes, firstFlag, both);
        Click(Control(tab, kFirstItem + next));
    }

    Field()->clear();
    QCOMPARE(Count(tab), CountText(selected.size()));
    VerifyFacets(tab, boxes, firstFlag, selected);
}

void TestKeywordField::fullWidthInput_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("record page, ＡＬＴ") << kRecordTab << "ＡＬＴ" << QStringList{"ALT"};
    QTest::newRow("subject page, Ｉ　ｈａｖｅ")
        << kSubjectTab << "Ｉ　ｈａｖｅ" << QStringList{"I", "have"};
    QTest::newRow("subject page, ５ｘ＋２ｙ")
        << kSubjectTab << "５ｘ＋２ｙ" << QStringList{"5x+2y"};
}

void TestKeywordField::fullWidthInput()
{
    QFETCH(int, tab);
    QFETCH(QString, input);
    QFETCH(QStringList, words);
    ClickTab(tab);
    const Remarks expected = Containing(
        tab == kRecordTab ? Entries(tavik::Catalogues::Record()) : GradeRemarks(0), words);
    QVERIFY(!expected.isEmpty());
    Commit(input);
    QCOMPARE(Field()->text(), input);
    QCOMPARE(Count(tab), CountText(expected.size()));
    QCOMPARE(BoxTexts(tab), Window(expected, 0));
}

// Backspace edits the words and never ends the program; Enter and Escape
// do nothing in the field.
void TestKeywordField::keysInTheField()
{
    ClickTab(kRecordTab);
    QSignalSpy ended(m_dlg.get(), &CDialog::dialogEnded);
    QLineEdit *field = Field();
    field->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(field));
    QTest::keyClicks(field, QStringLiteral("ALTx"));
    QCOMPARE(Count(kRecordTab), CountText(0));

    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QStringLiteral("ALT"));
    const Remarks expected = Containing(Entries(tavik::Catalogues::Record()), {"ALT"});
    QCOMPARE(Count(kRecordTab), CountText(expected.size()));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(field, key);
        QCOMPARE(field->text(), QStringLiteral("ALT"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(field));
    }
    QCOMPARE(Count(kRecordTab), CountText(expected.size()));
    QCOMPARE(ended.count(), 0);
    QVERIFY(m_dlg->isVisible());
}

// A page hidden while the words change shows them when it is next shown;
// with the words unchanged it keeps its place as before.
void TestKeywordField::hiddenPageFollowsWhenShown()
{
    ClickTab(kRecordTab);
    Click(Control(kRecordTab, 1017));
    Bar(kRecordTab)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Bar(kRecordTab), Qt::Key_Down);
    QCOMPARE(Bar(kRecordTab)->value(), 1);

    ClickTab(kSubjectTab);
    Commit(QStringLiteral("学級"));
    ClickTab(kRecordTab);
    Remarks expected;
    for (const Remark &remark : Entries(tavik::Catalogues::Record())) {
        if (remark.code.at(0) == QLatin1Char('1') && remark.text.contains(QStringLiteral("学級")))
            expected.append(remark);
    }
    QVERIFY(expected.size() > kBoxCount);
    QCOMPARE(Count(kRecordTab), CountText(expected.size()));
    QCOMPARE(BoxTexts(kRecordTab), Window(expected, 0));

    QTest::keyClick(Bar(kRecordTab), Qt::Key_Down);
    ClickTab(kSubjectTab);
    ClickTab(kRecordTab);
    QCOMPARE(BoxTexts(kRecordTab), Window(expected, 1));
}

// The overall and record pages are made when first shown. One made after
// the words were typed lists what one made before them lists, and follows
// the same clicks in the same way.
void TestKeywordField::pageMadeAfterTheWords_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addRow("overall page") << kOverallTab << QList<int>{1003, 1017, 1006};
    QTest::addRow("record page") << kRecordTab << QList<int>{1017, 1020, 1017};
}

void TestKeywordField::pageMadeAfterTheWords()
{
    QFETCH(int, tab);
    QFETCH(QList<int>, clicks);
    const QString words = QStringLiteral("学級");

    // The page's state after showing it and after each click.
    const auto follow = [&] {
        ClickTab(tab);
        QList<QStringList> states{State(tab)};
        for (int id : clicks) {
            Click(Control(tab, id));
            states << State(tab);
        }
        return states;
    };

    QVERIFY(!Page(tab)->findChild<QPlainTextEdit *>());
    Commit(words);
    const QList<QStringList> madeAfter = follow();

    NewWindow();
    ClickTab(tab);
    ClickTab(kSubjectTab);
    Commit(words);
    const QList<QStringList> madeBefore = follow();
    QCOMPARE(madeAfter, madeBefore);
    // The clicks listed something, so the comparison says something.
    QVERIFY(madeBefore.last().at(1) != QString());
}

// The clear button shows only while there are words; pressing it empties
// the field and the list is the one without words again.
void TestKeywordField::clearButtonEmptiesTheField()
{
    Click(Control(kSubjectTab, kMathematicsButton));
    const QStringList without = BoxTexts(kSubjectTab);
    auto *clear = Field()->findChild<QAction *>(QStringLiteral("clearKeywords"));
    QVERIFY(clear);
    QCOMPARE(clear->text(), CTavikDlg::ClearCaption());
    QVERIFY(!clear->isVisible());

    Commit(QStringLiteral("グラフ"));
    QVERIFY(clear->isVisible());
    QVERIFY(BoxTexts(kSubjectTab) != without);
    // The button on the field is a push button named after what it does.
    QToolButton *button = nullptr;
    for (QToolButton *candidate : Field()->findChildren<QToolButton *>()) {
        if (candidate->defaultAction() == clear)
            button = candidate;
    }
    QVERIFY(button);
    QTRY_VERIFY(button->isVisible());
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), CTavikDlg::ClearCaption());

    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QVERIFY(Field()->text().isEmpty());
    QVERIFY(!clear->isVisible());
    QCOMPARE(BoxTexts(kSubjectTab), without);
}

// Every occurrence of each word is highlighted in the boxes; the text and
// what a double-click and Ctrl+C copy stay exactly the remark.
void TestKeywordField::highlightStaysOutOfTheCopy()
{
    Commit(QStringLiteral("グラフ　ｙ"));
    const Remarks expected = Containing(GradeRemarks(0), {"グラフ", "y"});
    QVERIFY(!expected.isEmpty());
    QPlainTextEdit *box = Box(kSubjectTab, 0);
    const QString remark = expected.first().text;
    QCOMPARE(box->toPlainText(), remark);

    QStringList highlighted;
    for (const QTextEdit::ExtraSelection &selection : box->extraSelections()) {
        highlighted << selection.cursor.selectedText();
        QVERIFY(selection.format.background().color() != box->palette().color(QPalette::Base));
    }
    QStringList occurrences;
    for (qsizetype at = 0; at < remark.size(); ++at) {
        for (const QString &word : {QStringLiteral("グラフ"), QStringLiteral("y")}) {
            if (remark.mid(at, word.size()).compare(word, Qt::CaseInsensitive) == 0)
                occurrences << remark.mid(at, word.size());
        }
    }
    QCOMPARE(highlighted, occurrences);

    QApplication::clipboard()->clear();
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
    QCOMPARE(box->textCursor().selectedText(), remark);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::clipboard()->text(), remark);
}

void TestKeywordField::variantsFindTheHouseSpelling_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("わかる") << "わかる"
                            << "分かる";
    QTest::newRow("友だち") << "友だち"
                            << "友達";
    QTest::newRow("身につけ") << "身につけ"
                              << "身に付け";
    QTest::newRow("さまざま") << "さまざま"
                              << "様々";
    QTest::newRow("ひとりひとり") << "ひとりひとり"
                                  << "一人一人";
}

// A word typed in another spelling lists the remarks that write it in the
// house spelling, and the catalogue's own word is what is highlighted.
void TestKeywordField::variantsFindTheHouseSpelling()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    ClickTab(kOverallTab);
    const Remarks expected = Containing(Entries(tavik::Catalogues::Overall()), {written});
    QVERIFY(!expected.isEmpty());
    Commit(typed);
    QCOMPARE(Field()->text(), typed);
    QCOMPARE(Count(kOverallTab), CountText(expected.size()));
    QCOMPARE(BoxTexts(kOverallTab), Window(expected, 0));
    const QList<QTextEdit::ExtraSelection> highlights = Box(kOverallTab, 0)->extraSelections();
    QVERIFY(!highlights.isEmpty());
    for (const QTextEdit::ExtraSelection &selection : highlights)
        QCOMPARE(selection.cursor.selectedText(), written);
}

void TestKeywordField::clearDropsUnconvertedText_data()
{
    QTest::addColumn<bool>("click");
    QTest::addColumn<bool>("repeated");
    QTest::addColumn<QString>("left");
    // ibus sends the unconverted text once more after it is reset.
    QTest::newRow("clear button, repeated") << false << true << "";
    QTest::newRow("clear button, not repeated") << false << false << "";
    QTest::newRow("click, repeated") << true << true << "グラフ　こうごう";
    QTest::newRow("click, not repeated") << true << false << "グラフ　こうごう";
}

// The clear button pressed while kana wait for conversion leaves the field
// empty, a click into the field leaves them standing once; either way the
// next word typed stands as typed.
void TestKeywordField::clearDropsUnconvertedText()
{
    QFETCH(bool, click);
    QFETCH(bool, repeated);
    QFETCH(QString, left);
    Commit(QStringLiteral("グラフ　"));
    const QString kana = QStringLiteral("こうごう");
    QInputMethodEvent preedit(kana, {});
    QApplication::sendEvent(Field(), &preedit);
    if (click)
        QTest::mouseClick(Field(), Qt::LeftButton, {}, QPoint(Field()->width() - 40, 5));
    else
        Field()->findChild<QAction *>(QStringLiteral("clearKeywords"))->trigger();
    QCOMPARE(Field()->text(), left);
    if (repeated) {
        Commit(kana);
        QCOMPARE(Field()->text(), left);
    } else {
        QInputMethodEvent next(QStringLiteral("こ"), {});
        QApplication::sendEvent(Field(), &next);
    }
    Commit(kana);
    QCOMPARE(Field()->text(), left + kana);
}

// Kana left unconverted in the field when a box is clicked, committed by
// the input method to whatever has the focus by then, never enter the box.
void TestKeywordField::textLeftUnconvertedStaysOutOfBoxes()
{
    ClickTab(kOverallTab);
    Commit(QStringLiteral("部活動"));
    const QStringList shown = BoxTexts(kOverallTab);
    QInputMethodEvent preedit(QStringLiteral("ようそ"), {});
    QApplication::sendEvent(Field(), &preedit);
    QPlainTextEdit *box = Box(kOverallTab, 1);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
    QTRY_COMPARE(QApplication::focusObject(), box);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("ようそ"));
    QApplication::sendEvent(QApplication::focusObject(), &commit);
    QCOMPARE(BoxTexts(kOverallTab), shown);
    QApplication::clipboard()->clear();
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::clipboard()->text(), shown.at(1));
}

QTEST_MAIN(TestKeywordField)
#include "TestKeywordField.moc"
