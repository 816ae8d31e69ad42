// The overall-remarks page driven through its widgets on a small catalogue
// whose counts are known: what each click lists, which quality boxes stay
// ticked and enabled, the return to the first entry, the swallowed keys and
// the colours of the blocks.
#include "UiTest.h"
#include "windows/overall/DlgTabTsuchi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using tavik::CatalogueEntry;
using tavik::CDlgTabTsuchi;

namespace {

// Flag positions: 0-2 targets, 3-7 qualities (1017-1021), 8-15 aspects.
constexpr CatalogueEntry kCatalogue[] = {
    {u"t0", u"1000000000000000"},          {u"t0 q01", u"1001100000000000"},
    {u"t0 q012", u"1001110000000000"},     {u"t0 q0", u"1001000000000000"},
    {u"t0 q13", u"1000101000000000"},      {u"t0 q0 aspect8", u"1001000010000000"},
    {u"t0 q0 b", u"1001000000000000"},     {u"t01 q1", u"1100100000000000"},
    {u"t1 q4", u"0100000100000000"},       {u"t2 q0", u"0011000000000000"},
    {u"aspect8", u"0000000010000000"},     {u"aspect15", u"0000000000000001"},
    {u"t1 aspect15", u"0100000000000001"},
};

// Expected fill colours: kTarget behind the three target radios, kPanel for the rest of the page
// and for the aspect, advice and quality controls, kHeader for the band along the top.
// controlColours and paintedBlocks compare against these.
const QColor kPanel(236, 255, 196);
const QColor kTarget(206, 237, 160);
const QColor kHeader(51, 51, 51);

} // namespace

// QtTest calls init before and cleanup after each test function and each data row, so every row
// starts on a fresh page with nothing selected and no click carries over from another row.
class TestOverallPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsEmpty();
    void clicks_data();
    void clicks();
    void newSelectionStartsAtFirstEntry_data();
    void newSelectionStartsAtFirstEntry();
    void keysChangeNothing_data();
    void keysChangeNothing();
    void controlColours_data();
    void controlColours();
    void paintedBlocks_data();
    void paintedBlocks();

private:
    // Ids used by these helpers: 1033 scroll bar, 1034 header label, 1035 count label, 1003 to
    // 1013 radios, 1017 to 1021 quality boxes.
    QWidget *Control(int id) const { return uitest::Control(m_page, id); }
    QAbstractButton *Button(int id) const { return qobject_cast<QAbstractButton *>(Control(id)); }
    QScrollBar *ScrollBar() const { return qobject_cast<QScrollBar *>(Control(1033)); }
    QString CountText() const { return qobject_cast<QLabel *>(Control(1035))->text(); }
    QStringList Boxes() const { return uitest::BoxTexts(m_page); }
    // Character q: '1' where quality box 1017 + q is checked / enabled.
    QString QualityMask(bool enabled) const
    {
        // Character q of the mask stands for box 1017 + q, which reads flag 3 + q of the catalogue
        // codes; for example "11100" means boxes 1017 to 1019.
        return uitest::ButtonMask(m_page, 1017, 1021, enabled);
    }
    int CheckedRadio() const
    {
        // Radios 1003 to 1013 are the three targets, then eight aspects (1006 reads flag 8, 1013
        // flag 15). Returns the first checked id, or -1 when none is.
        for (int id = 1003; id <= 1013; ++id) {
            if (Button(id)->isChecked())
                return id;
        }
        return -1;
    }

    // cleanup resets only the host; m_page is cleared rather than deleted, and the next init makes
    // a new page.
    std::unique_ptr<QDialog> m_host;
    CDlgTabTsuchi *m_page = nullptr;
};

void TestOverallPage::init()
{
    m_host = std::make_unique<QDialog>();
    // The page gets the thirteen entries of kCatalogue; every count below is worked out from their
    // flag strings.
    m_page = new CDlgTabTsuchi(tavik::Catalogue(kCatalogue));
    uitest::ShowInHost(*m_host, m_page);
}

void TestOverallPage::cleanup()
{
    m_host.reset();
    m_page = nullptr;
}

void TestOverallPage::startsEmpty()
{
    // At the start no radio is checked, every quality box is unchecked and disabled, the count
    // reads zero and all five sentence boxes are empty.
    QCOMPARE(CheckedRadio(), -1);
    QCOMPARE(QualityMask(false), QString("00000"));
    QCOMPARE(QualityMask(true), QString("00000"));
    QCOMPARE(CountText(), QString("0 件"));
    QCOMPARE(Boxes(), QStringList(5, QString()));
    // With no list the scroll bar is disabled and its range is 0 to 0.
    QVERIFY(!ScrollBar()->isEnabled());
    QCOMPARE(ScrollBar()->maximum(), 0);

    // A disabled quality box cannot be ticked, and the wheel has no list.
    uitest::Click(Control(1017));
    // The wheel is turned at (600, 300) of the page; with nothing listed the position must stay 0.
    uitest::WheelDown(m_page, QPointF(600, 300));
    QCOMPARE(QualityMask(false), QString("00000"));
    QCOMPARE(CountText(), QString("0 件"));
    QCOMPARE(Boxes(), QStringList(5, QString()));
    QCOMPARE(ScrollBar()->value(), 0);
}

void TestOverallPage::clicks_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("enabled");

    // The first five of the eight target-0 entries in catalogue order, since the window shows five
    // at a time. The eight are those with '1' at flag 0, "t01 q1" among them.
    const QStringList target0{"t0", "t0 q01", "t0 q012", "t0 q0", "t0 q13"};
    const QStringList none(5, QString());
    // Right after a target click every box is enabled, whether its quality
    // occurs or not (nobody under target 0 carries quality 4).
    QTest::newRow("target 0") << QList<int>{1003} << 1003 << "8 件" << target0 << "00000"
                              << "11111";
    // Target 1 reads flag 1: "t01 q1", "t1 q4" and "t1 aspect15" carry it, so three entries and
    // two blank boxes.
    QTest::newRow("target 1 lists a remark with two targets")
        << QList<int>{1004} << 1004 << "3 件"
        << QStringList{"t01 q1", "t1 q4", "t1 aspect15", "", ""} << "00000"
        << "11111";
    QTest::newRow("target 2") << QList<int>{1005} << 1005 << "1 件"
                              << QStringList{"t2 q0", "", "", "", ""} << "00000"
                              << "11111";
    // Clicking the checked target again unticks 1017 and 1018 and brings back the full target-0
    // list with all five boxes enabled.
    QTest::newRow("target clicked twice resets the qualities")
        << QList<int>{1003, 1017, 1018, 1003} << 1003 << "8 件" << target0 << "00000"
        << "11111";
    // 1017 is flag 3, which five target-0 entries carry. Among those only quality flags 3, 4 and 5
    // occur, so 1017 to 1019 stay enabled and 1020 and 1021 turn off.
    QTest::newRow("one quality narrows, then the facet update")
        << QList<int>{1003, 1017} << 1003 << "5 件"
        << QStringList{"t0 q01", "t0 q012", "t0 q0", "t0 q0 aspect8", "t0 q0 b"} << "10000"
        << "11100";
    // 1017 and 1018 (flags 3 and 4) together leave "t0 q01" and "t0 q012"; 1019 stays enabled
    // because "t0 q012" carries flag 5.
    QTest::newRow("two ticks intersect, a third quality still matches")
        << QList<int>{1003, 1017, 1018} << 1003 << "2 件"
        << QStringList{"t0 q01", "t0 q012", "", "", ""} << "11000"
        << "11100";
    QTest::newRow("ticks in the other order")
        << QList<int>{1003, 1018, 1017} << 1003 << "2 件"
        << QStringList{"t0 q01", "t0 q012", "", "", ""} << "11000"
        << "11100";
    // 1021 is flag 7, which no target-0 entry has: nothing is listed and only the ticked box stays
    // enabled, so it can be unticked.
    QTest::newRow("quality nobody of the target carries")
        << QList<int>{1003, 1021} << 1003 << "0 件" << none << "00001"
        << "00001";
    // After unticking, the enabled boxes follow the eight entries, so 1021 stays disabled; right
    // after a target click all five are enabled regardless of the flags.
    QTest::newRow("unticking it restores the target list")
        << QList<int>{1003, 1021, 1021} << 1003 << "8 件" << target0 << "00000"
        << "11110";
    // 1019 reads flag 5, which none of the three target-1 entries has.
    QTest::newRow("quality nobody of target 1 carries")
        << QList<int>{1004, 1019} << 1004 << "0 件" << none << "00100"
        << "00100";
    // 1006 is the first aspect and reads flag 8; the target and quality flags play no part, and
    // every quality box is unchecked and disabled.
    QTest::newRow("aspect lists whatever the other flags")
        << QList<int>{1006} << 1006 << "2 件" << QStringList{"t0 q0 aspect8", "aspect8", "", "", ""}
        << "00000"
        << "00000";
    // 1013 is the eleventh radio and reads flag 15.
    QTest::newRow("last aspect") << QList<int>{1013} << 1013 << "2 件"
                                 << QStringList{"aspect15", "t1 aspect15", "", "", ""} << "00000"
                                 << "00000";
    // An aspect click drops the ticks of 1017 and 1018 and disables all five boxes.
    QTest::newRow("aspect after qualities unchecks and disables them")
        << QList<int>{1003, 1017, 1018, 1006} << 1006 << "2 件"
        << QStringList{"t0 q0 aspect8", "aspect8", "", "", ""} << "00000"
        << "00000";
    QTest::newRow("target after aspect enables them again")
        << QList<int>{1006, 1003} << 1003 << "8 件" << target0 << "00000"
        << "11111";
}

void TestOverallPage::clicks()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, radio);
    QFETCH(QString, count);
    QFETCH(QStringList, boxes);
    QFETCH(QString, checked);
    QFETCH(QString, enabled);

    for (int id : clicks)
        uitest::Click(Control(id));

    // After the clicks the page must show exactly the expected radio, count, boxes and quality
    // masks, and the header label 1034 must stay blank.
    QCOMPARE(CheckedRadio(), radio);
    QCOMPARE(CountText(), count);
    QCOMPARE(Boxes(), boxes);
    QCOMPARE(QualityMask(false), checked);
    QCOMPARE(QualityMask(true), enabled);
    QCOMPARE(qobject_cast<QLabel *>(Control(1034))->text(), QString());
}

void TestOverallPage::newSelectionStartsAtFirstEntry_data()
{
    QTest::addColumn<int>("click");
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("scrollable");

    // Each row gives the next click and the first entry it must show. 1018 (flag 4) leaves four
    // target-0 entries and 1006 two, so neither needs the scroll bar; target 0 again keeps eight.
    QTest::newRow("the same target again") << 1003 << "t0" << true;
    QTest::newRow("a quality box") << 1018 << "t0 q01" << false;
    QTest::newRow("an aspect") << 1006 << "t0 q0 aspect8" << false;
}

void TestOverallPage::newSelectionStartsAtFirstEntry()
{
    QFETCH(int, click);
    QFETCH(QString, first);
    QFETCH(bool, scrollable);

    uitest::Click(Control(1003));
    QVERIFY(ScrollBar()->isEnabled());
    // Eight entries in a window of five give a largest first entry of 8 - 5 = 3.
    QCOMPARE(ScrollBar()->maximum(), 3);
    // One entry per wheel message, never past the last full window.
    for (int i = 0; i < 4; ++i)
        uitest::WheelDown(m_page, QPointF(600, 300));
    // Four wheel steps stop at 3, so the window holds entries 3 to 7 and starts with "t0 q0".
    QCOMPARE(ScrollBar()->value(), 3);
    QCOMPARE(Boxes().first(), QString("t0 q0"));

    uitest::Click(Control(click));
    // Whatever the click, the new list is shown from entry 0, not from the old position 3.
    QCOMPARE(ScrollBar()->value(), 0);
    QCOMPARE(ScrollBar()->isEnabled(), scrollable);
    QCOMPARE(Boxes().first(), first);
}

void TestOverallPage::keysChangeNothing_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<int>("key");

    const std::pair<const char *, int> keys[] = {
        {"Backspace", Qt::Key_Backspace}, {"Enter", Qt::Key_Return}, {"Escape", Qt::Key_Escape}};
    const std::pair<const char *, int> controls[] = {{"target radio", 1003},
                                                     {"quality box", 1017},
                                                     {"sentence box", 1037},
                                                     {"scroll bar", 1033}};
    // Four controls times three keys make twelve rows, named like "Escape on quality box".
    for (const auto &[controlName, control] : controls) {
        for (const auto &[keyName, key] : keys)
            QTest::addRow("%s on %s", keyName, controlName) << control << key;
    }
}

void TestOverallPage::keysChangeNothing()
{
    QFETCH(int, control);
    QFETCH(int, key);

    // Target 0 with 1017 ticked lists five entries; the boxes are recorded so the state after the
    // key press can be compared with them.
    uitest::Click(Control(1003));
    uitest::Click(Control(1017));
    const QStringList boxes = Boxes();

    Control(control)->setFocus();
    QTest::keyClick(Control(control), Qt::Key(key));

    // The host dialog must still be shown: Return and Escape close nothing, and no key changes the
    // selection.
    QVERIFY(m_host->isVisible());
    QCOMPARE(CheckedRadio(), 1003);
    QCOMPARE(QualityMask(false), QString("10000"));
    QCOMPARE(CountText(), QString("5 件"));
    QCOMPARE(Boxes(), boxes);
}

void TestOverallPage::controlColours_data()
{
    uitest::AddColourColumns();

    // Target radios sit on kTarget; the aspect and advice radios and the quality box sit on
    // kPanel. The rows for the sentence area of 1041 come from the shared helper.
    QTest::newRow("target radio 1003") << 1003 << QColor() << kTarget;
    QTest::newRow("target radio 1005") << 1005 << QColor() << kTarget;
    QTest::newRow("aspect radio") << 1006 << QColor() << kPanel;
    QTest::newRow("advice radio") << 1013 << QColor() << kPanel;
    QTest::newRow("quality box") << 1019 << QColor() << kPanel;
    uitest::AddSentenceAreaColourRows(1041);
}

void TestOverallPage::controlColours()
{
    uitest::VerifyColourRow(m_page);
}

void TestOverallPage::paintedBlocks_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("color");

    // Points in page coordinates where the painted background is sampled.
    QTest::newRow("block behind the target radios") << QPoint(270, 50) << kTarget;
    QTest::newRow("panel under the block") << QPoint(270, 125) << kPanel;
    QTest::newRow("panel under the headings") << QPoint(282, 500) << kPanel;
    QTest::newRow("header band") << QPoint(975, 20) << kHeader;
}

void TestOverallPage::paintedBlocks()
{
    uitest::VerifyPaintedRow(m_page);
}

QTEST_MAIN(TestOverallPage)
#include "TestOverallPage.moc"
