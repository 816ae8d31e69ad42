// The three pages in the real main window: which page each tab shows, where
// the pages lie, that a hidden page keeps what the teacher chose, and that
// Backspace, Enter and Escape on a page neither change it nor end the program.
#include "UiTest.h"
#include "windows/app/TavikDlg.h"
#include "framework/TabControl.h"
#include "windows/templates/Templates.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <memory>

using tavik::CDialog;
using tavik::CTavikDlg;

namespace {

// What a teacher sees of a page.
struct PageState
{
    QStringList buttons; // "id checked enabled" per radio button and check box
    // Text of each plain-text box from 1037 through 1041, in that order; the key test below calls
    // 1037 the sentence box.
    QStringList boxes;
    // Text of label 1035.
    QString count;
    // Value, maximum and enabled state of scroll bar 1033, the page's scroll bar.
    int scrollPosition = 0;
    int scrollMaximum = 0;
    bool scrollEnabled = false;

    // The defaulted comparison checks every member, so one QCOMPARE of two states fails on any
    // difference, and toString below prints both sides.
    bool operator==(const PageState &) const = default;
};

using uitest::Control;

// Requires the page to hold controls 1033, 1035 and 1037 to 1041 of the cast types.
PageState StateOf(CDialog *page)
{
    PageState state;
    // Only buttons whose parent is the page itself count; buttons nested deeper are not read.
    const auto buttons = page->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
    for (QAbstractButton *button : buttons) {
        // Buttons that cannot be checked carry no choice, so they are left out.
        if (button->isCheckable())
            state.buttons << QString("%1 %2 %3")
                                 .arg(button->objectName())
                                 .arg(button->isChecked())
                                 .arg(button->isEnabled());
    }
    for (int id = 1037; id <= 1041; ++id)
        state.boxes << qobject_cast<QPlainTextEdit *>(Control(page, id))->toPlainText();
    state.count = qobject_cast<QLabel *>(Control(page, 1035))->text();
    auto *bar = qobject_cast<QScrollBar *>(Control(page, 1033));
    state.scrollPosition = bar->value();
    state.scrollMaximum = bar->maximum();
    state.scrollEnabled = bar->isEnabled();
    return state;
}

// Declared beside PageState so that QCOMPARE on two states finds it by argument lookup. It prints
// them as "[buttons] [boxes] count at position of maximum enabled". QTest frees the result with
// delete[], which matches qstrdup.
char *toString(const PageState &state)
{
    return qstrdup(
        qPrintable(QString("[%1] [%2] %3 at %4 of %5 %6")
                       .arg(state.buttons.join(", "), state.boxes.join(" | "), state.count)
                       .arg(state.scrollPosition)
                       .arg(state.scrollMaximum)
                       .arg(state.scrollEnabled ? "enabled" : "disabled")));
}

using uitest::Click;

} // namespace

class TestTabPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsOnSubjectPage();
    void tabShowsItsPage_data();
    void tabShowsItsPage();
    void pagesShareOneRectangle();
    void hiddenPagesKeepTheirState();
    void keysOnPagesChangeNothing_data();
    void keysOnPagesChangeNothing();

private:
    // Clicks the middle of the tab as a user would, then waits, because the selection and the
    // page's showing only appear after events are processed.
    void SelectTab(int index)
    {
        auto *tabs = m_dlg->Item<tavik::TabControl>(CTavikDlg::kTabControl);
        QTest::mouseClick(tabs->Bar(), Qt::LeftButton, {}, tabs->Bar()->tabRect(index).center());
        QTRY_COMPARE(tabs->GetCurSel(), index);
        QTRY_VERIFY(m_dlg->Page(index)->isVisible());
    }
    // A click on the page's own surface gives the keys to its scroll bar.
    void ScrollDown(CDialog *page, int lines)
    {
        QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(600, 80));
        auto *bar = qobject_cast<QScrollBar *>(Control(page, 1033));
        // Without focus on the bar, the Down keys would go to another control.
        QTRY_VERIFY(bar->hasFocus());
        // From a bar at 0 with a step of one, two presses give position 2, as
        // hiddenPagesKeepTheirState expects.
        for (int i = 0; i < lines; ++i)
            QTest::keyClick(bar, Qt::Key_Down);
    }
    QList<bool> Visibility() const
    {
        return {m_dlg->Page(0)->isVisible(), m_dlg->Page(1)->isVisible(),
                m_dlg->Page(2)->isVisible()};
    }

    // cleanup destroys the window, so each test function and each data row starts with a fresh
    // window on tab 0.
    std::unique_ptr<CTavikDlg> m_dlg;
};

void TestTabPages::init()
{
    m_dlg = std::make_unique<CTavikDlg>();
    QVERIFY(m_dlg->Create(nullptr));
    m_dlg->show();
    // Clicks sent before the window is exposed could miss their targets.
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
}

void TestTabPages::cleanup()
{
    m_dlg.reset();
}

void TestTabPages::startsOnSubjectPage()
{
    auto *tabs = m_dlg->Item<tavik::TabControl>(CTavikDlg::kTabControl);
    QCOMPARE(tabs->GetItemCount(), 3);
    QCOMPARE(tabs->GetCurSel(), 0);
    QCOMPARE(Visibility(), (QList<bool>{true, false, false}));
}

void TestTabPages::tabShowsItsPage_data()
{
    QTest::addColumn<QList<int>>("tabs");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QList<bool>>("visible");

    // Tabs are clicked in list order; page is the object name expected of the last one.
    QTest::newRow("overall") << QList<int>{1} << "140" << QList<bool>{false, true, false};
    QTest::newRow("record") << QList<int>{2} << "129" << QList<bool>{false, false, true};
    QTest::newRow("record, then subject")
        << QList<int>{2, 0} << "133" << QList<bool>{true, false, false};
    QTest::newRow("overall, then record")
        << QList<int>{1, 2} << "129" << QList<bool>{false, false, true};
}

void TestTabPages::tabShowsItsPage()
{
    QFETCH(QList<int>, tabs);
    QFETCH(QString, page);
    QFETCH(QList<bool>, visible);

    for (int tab : tabs)
        SelectTab(tab);
    QCOMPARE(m_dlg->Page(tabs.last())->objectName(), page);
    QCOMPARE(Visibility(), visible);
}

void TestTabPages::pagesShareOneRectangle()
{
    // The first page is made with the window, the others when first shown,
    // each as a child of the window beneath the keyword field.
    const auto pages = [this] {
        // Direct children come in the order they were added, so the list checks both which pages
        // exist and the order they were made in.
        QStringList order;
        for (CDialog *page : m_dlg->findChildren<CDialog *>(Qt::FindDirectChildrenOnly))
            order << page->objectName();
        return order;
    };
    QCOMPARE(pages(), QStringList{"133"});
    SelectTab(2);
    SelectTab(0);
    QCOMPARE(pages(), (QStringList{"133", "129"}));
    SelectTab(1);
    QCOMPARE(pages(), (QStringList{"133", "129", "140"}));

    const tavik::DialogTemplate &record = tavik::Templates::Get(tavik::Templates::kRecordPage);
    // Every page must sit at (4, 36) in the window, sized by the record template's dialog units
    // converted to pixels.
    const QRect area(QPoint(4, 36),
                     QSize(tavik::DuToPixelsX(record.width), tavik::DuToPixelsY(record.height)));
    // Widgets later in children() are stacked above earlier ones, so a smaller index than the
    // field means the page lies beneath it.
    const QObjectList stack = m_dlg->children();
    const qsizetype field =
        stack.indexOf(m_dlg->findChild<QWidget *>(QString::number(CTavikDlg::kKeywordField)));
    // indexOf gives -1 if the field is not a direct child of the window.
    QVERIFY(field >= 0);
    for (int i = 0; i < CTavikDlg::kTabCount; ++i) {
        QCOMPARE(m_dlg->Page(i)->geometry(), area);
        QVERIFY(stack.indexOf(m_dlg->Page(i)) < field);
    }
}

void TestTabPages::hiddenPagesKeepTheirState()
{
    CDialog *subject = m_dlg->Page(0);
    CDialog *overall = m_dlg->Page(1);
    CDialog *record = m_dlg->Page(2);

    // Moves the subject page off its starting choice, so a kept state differs from a fresh one.
    Click(Control(subject, 1004));
    const PageState subjectState = StateOf(subject);

    SelectTab(1);
    // The quality box is clicked after target radio 1003, the same order keysOnPagesChangeNothing
    // uses; the scroll bar must then be enabled for ScrollDown to move it.
    Click(Control(overall, 1003));
    Click(Control(overall, 1017));
    QVERIFY(StateOf(overall).scrollEnabled);
    ScrollDown(overall, 2);
    const PageState overallState = StateOf(overall);
    QCOMPARE(overallState.scrollPosition, 2);

    SelectTab(2);
    Click(Control(record, 1017));
    QVERIFY(StateOf(record).scrollEnabled);
    ScrollDown(record, 1);
    const PageState recordState = StateOf(record);
    QCOMPARE(recordState.scrollPosition, 1);

    // Starting from tab 2, this walk makes all six moves between two different tabs. After each
    // move, all three pages are compared, hidden ones included.
    for (int tab : {0, 2, 1, 0, 1, 2}) {
        SelectTab(tab);
        QCOMPARE(StateOf(subject), subjectState);
        QCOMPARE(StateOf(overall), overallState);
        QCOMPARE(StateOf(record), recordState);
    }
}

void TestTabPages::keysOnPagesChangeNothing_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("control");
    QTest::addColumn<int>("key");

    // Eight controls times three keys give 24 rows, named like "Enter on record scroll bar".
    const std::pair<const char *, int> keys[] = {
        {"Backspace", Qt::Key_Backspace}, {"Enter", Qt::Key_Return}, {"Escape", Qt::Key_Escape}};
    const std::tuple<const char *, int, int> controls[] = {
        {"overall target radio", 1, 1003}, {"overall quality box", 1, 1017},
        {"overall sentence box", 1, 1037}, {"overall scroll bar", 1, 1033},
        {"record item box", 2, 1017},      {"record clear-all button", 2, 1001},
        {"record sentence box", 2, 1037},  {"record scroll bar", 2, 1033}};
    for (const auto &[controlName, tab, control] : controls) {
        for (const auto &[keyName, key] : keys)
            QTest::addRow("%s on %s", keyName, controlName) << tab << control << key;
    }
}

void TestTabPages::keysOnPagesChangeNothing()
{
    QFETCH(int, tab);
    QFETCH(int, control);
    QFETCH(int, key);

    CDialog *page = m_dlg->Page(tab);
    SelectTab(tab);
    // Same preparation as in hiddenPagesKeepTheirState.
    if (tab == 1)
        Click(Control(page, 1003));
    Click(Control(page, 1017));
    const PageState before = StateOf(page);
    // The spy is attached before the key, so any end of the dialog it causes is counted.
    QSignalSpy ended(m_dlg.get(), &CDialog::dialogEnded);

    QWidget *target = Control(page, control);
    // Focus is set directly; a click would itself change the state being compared.
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));

    // Checks that the window did not end, both the window and the page stay shown, and nothing the
    // teacher sees on the page changed.
    QCOMPARE(ended.count(), 0);
    QVERIFY(m_dlg->isVisible());
    QVERIFY(page->isVisible());
    QCOMPARE(StateOf(page), before);
}

QTEST_MAIN(TestTabPages)
#include "TestTabPages.moc"
