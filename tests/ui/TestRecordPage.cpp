// The guidance-record page driven through its widgets on a small catalogue
// whose counts are known: the intersection of ticked items, the facet update,
// the empty list when nothing is ticked, the clear-all button, the swallowed
// keys and the colours.
#include "UiTest.h"
#include "windows/record/DlgTabShido.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <memory>

using tavik::CatalogueEntry;
using tavik::CDlgTabShido;

namespace {

// Flag position i belongs to item box 1017 + i. Nobody carries item 11 (1028).
constexpr CatalogueEntry kCatalogue[] = {
    {u"r0", u"1100000000000000"}, // items 0, 1
    {u"r1", u"1010000000000000"}, // items 0, 2
    {u"r2", u"1100000000001000"}, // items 0, 1, 12
    {u"r3", u"0100000000000000"}, // item 1
    {u"r4", u"1000010000000000"}, // items 0, 5
    {u"r5", u"1100000000000001"}, // items 0, 1, 15
    {u"r6", u"1000000000000000"}, // item 0
    {u"r7", u"1100000000000000"}, // items 0, 1
    {u"r8", u"0000000000000000"}, // matches no selection
};

// Expected background of the item boxes in controlColours and of the left panel in paintedBlocks;
// kHeader and kButtonBand are the colours sampled in the header band and behind the clear-all
// button.
const QColor kPanel(255, 232, 241);
const QColor kHeader(51, 51, 51);
const QColor kButtonBand(127, 157, 185);
// Masks over the sixteen item boxes 1017 to 1032, one character per box: kAll has every box set
// and kNone has none.
const QString kAll(16, '1');
const QString kNone(16, '0');

} // namespace

// Every test function runs on a fresh page: init builds it in a new host dialog and cleanup drops
// the host, so ticks made by one data row never reach the next.
class TestRecordPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsIdle();
    void clicks_data();
    void clicks();
    void clearAllFromScrolledList();
    void keysChangeNothing_data();
    void keysChangeNothing();
    void controlColours_data();
    void controlColours();
    void paintedBlocks_data();
    void paintedBlocks();

private:
    // Controls are looked up by id on the page, and each helper below expects the id to name a
    // widget of its type, such as 1033 for the scroll bar and 1035 for the count label.
    QWidget *Control(int id) const { return uitest::Control(m_page, id); }
    QAbstractButton *Button(int id) const { return qobject_cast<QAbstractButton *>(Control(id)); }
    QScrollBar *ScrollBar() const { return qobject_cast<QScrollBar *>(Control(1033)); }
    QString Label(int id) const { return qobject_cast<QLabel *>(Control(id))->text(); }
    QStringList Boxes() const { return uitest::BoxTexts(m_page); }
    // Character i: '1' where item box 1017 + i is checked / enabled.
    QString ItemMask(bool enabled) const { return uitest::ButtonMask(m_page, 1017, 1032, enabled); }
    // The state with no remark list: the count label reads "0 件", all five boxes are blank, and
    // the scroll bar is disabled with its range ending at 0.
    void VerifyEmptyList() const
    {
        QCOMPARE(Label(1035), QString("0 件"));
        QCOMPARE(Boxes(), QStringList(5, QString()));
        QVERIFY(!ScrollBar()->isEnabled());
        QCOMPARE(ScrollBar()->maximum(), 0);
    }

    // The host is the owned object; cleanup resets it first and then only clears m_page, which
    // this class never deletes itself.
    std::unique_ptr<QDialog> m_host;
    CDlgTabShido *m_page = nullptr;
};

void TestRecordPage::init()
{
    m_host = std::make_unique<QDialog>();
    // Working on the nine-entry catalogue above lets every count in the tables below be checked by
    // hand against its flag strings.
    m_page = new CDlgTabShido(tavik::Catalogue(kCatalogue));
    uitest::ShowInHost(*m_host, m_page);
}

void TestRecordPage::cleanup()
{
    m_host.reset();
    m_page = nullptr;
}

// Before any click, no item is ticked, every item box is offered, clear-all is enabled, label 1034
// is blank and the list is empty.
void TestRecordPage::startsIdle()
{
    QCOMPARE(ItemMask(false), kNone);
    QCOMPARE(ItemMask(true), kAll);
    QVERIFY(Control(1001)->isEnabled());
    QCOMPARE(Label(1034), QString());
    VerifyEmptyList();
}

// Each row replays the clicked control ids in order, then expects the count, the five box texts,
// and which item boxes are checked and which are enabled.
void TestRecordPage::clicks_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("enabled");

    const QStringList none(5, QString());
    // Item 0 is carried by r0, r1, r2, r4, r5, r6 and r7, seven remarks, and only the first five
    // fit in the boxes.
    const QStringList item0{"r0", "r1", "r2", "r4", "r5"};
    const QStringList items01{"r0", "r2", "r5", "r7", ""};
    // Item 0's list carries items 1, 2, 5, 12 and 15 as well.
    const QString item0Facets = "1110010000001001";
    // Only r0, r2, r5 and r7 carry both items 0 and 1, and between them they carry items 0, 1, 12
    // and 15.
    const QString items01Facets = "1100000000001001";

    QTest::newRow("one item") << QList<int>{1017} << 7 << item0 << "1000000000000000"
                              << item0Facets;
    // Item 1 is carried by r0, r2, r3, r5 and r7, so the list fills the five boxes exactly and the
    // scroll bar stays disabled.
    QTest::newRow("exactly five") << QList<int>{1018} << 5
                                  << QStringList{"r0", "r2", "r3", "r5", "r7"} << "0100000000000000"
                                  << "1100000000001001";
    QTest::newRow("two items intersect")
        << QList<int>{1017, 1018} << 4 << items01 << "1100000000000000" << items01Facets;
    QTest::newRow("the other order gives the same list")
        << QList<int>{1018, 1017} << 4 << items01 << "1100000000000000" << items01Facets;
    // Box 1029 is item 12 (1017 + 12). Only r2 carries both items 0 and 12, so one remark is left,
    // and only its items 0, 1 and 12 stay enabled.
    QTest::newRow("a mention narrows too")
        << QList<int>{1017, 1029} << 1 << QStringList{"r2", "", "", "", ""} << "1000000000001000"
        << "1100000000001000";
    QTest::newRow("unticking widens again")
        << QList<int>{1017, 1018, 1018} << 7 << item0 << "1000000000000000" << item0Facets;
    // Box 1028 is item 11, which no remark carries, so the list is empty and the ticked box itself
    // is the only one left enabled.
    QTest::newRow("an item nobody carries") << QList<int>{1028} << 0 << none << "0000000000010000"
                                            << "0000000000010000";
    QTest::newRow("tick then untick") << QList<int>{1017, 1017} << 0 << none << kNone << kAll;
    // With nothing ticked by hand every box is offered again, as after
    // clear-all: box 1019 was disabled by the rebuild before.
    QTest::newRow("unticking the last box by hand enables all")
        << QList<int>{1017, 1018, 1017, 1018} << 0 << none << kNone << kAll;
    QTest::newRow("unticking the item nobody carries enables all")
        << QList<int>{1028, 1028} << 0 << none << kNone << kAll;
    // Clear-all (1001) is pressed after ticks, with nothing ticked, and after an empty list, and
    // each case must end in the idle state.
    QTest::newRow("clear all") << QList<int>{1017, 1018, 1001} << 0 << none << kNone << kAll;
    QTest::newRow("clear all with nothing ticked")
        << QList<int>{1001} << 0 << none << kNone << kAll;
    QTest::newRow("clear all after an empty list")
        << QList<int>{1028, 1001} << 0 << none << kNone << kAll;
}

// The scroll bar is enabled only for more than five remarks, and its maximum is count - 5 floored
// at 0, so seven remarks give 2 and four give 0. Every rebuild puts its value back at 0.
void TestRecordPage::clicks()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, count);
    QFETCH(QStringList, boxes);
    QFETCH(QString, checked);
    QFETCH(QString, enabled);

    for (int id : clicks)
        uitest::Click(Control(id));

    QCOMPARE(Label(1035), QString("%1 件").arg(count));
    QCOMPARE(Boxes(), boxes);
    QCOMPARE(ItemMask(false), checked);
    QCOMPARE(ItemMask(true), enabled);
    QCOMPARE(ScrollBar()->isEnabled(), count > 5);
    QCOMPARE(ScrollBar()->maximum(), std::max(count - 5, 0));
    QCOMPARE(ScrollBar()->value(), 0);
    QCOMPARE(Label(1034), QString());
}

void TestRecordPage::clearAllFromScrolledList()
{
    uitest::Click(Control(1017));
    QCOMPARE(ScrollBar()->maximum(), 2);
    // A click on the page's background hands the keys to the scroll bar.
    QTest::mouseClick(m_page, Qt::LeftButton, {}, QPoint(600, 80));
    QTRY_VERIFY(ScrollBar()->hasFocus());
    QTest::keyClick(ScrollBar(), Qt::Key_Down);
    QTest::keyClick(ScrollBar(), Qt::Key_Down);
    // Two Down keys reach the maximum, so the boxes show the third to seventh remarks of item 0's
    // list.
    QCOMPARE(ScrollBar()->value(), 2);
    QCOMPARE(Boxes(), (QStringList{"r2", "r4", "r5", "r6", "r7"}));

    uitest::Click(Control(1001));
    VerifyEmptyList();
    QCOMPARE(ItemMask(false), kNone);
    QCOMPARE(ItemMask(true), kAll);
    QCOMPARE(Label(1034), QString());

    // Ticking again shows the new list from its first remark.
    uitest::Click(Control(1017));
    QCOMPARE(ScrollBar()->value(), 0);
    QVERIFY(ScrollBar()->isEnabled());
    QCOMPARE(Boxes(), (QStringList{"r0", "r1", "r2", "r4", "r5"}));
}

// The rows are the cross product of three keys and four controls, twelve rows in all.
void TestRecordPage::keysChangeNothing_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<int>("key");

    const std::pair<const char *, int> keys[] = {
        {"Backspace", Qt::Key_Backspace}, {"Enter", Qt::Key_Return}, {"Escape", Qt::Key_Escape}};
    const std::pair<const char *, int> controls[] = {{"ticked item box", 1017},
                                                     {"clear-all button", 1001},
                                                     {"sentence box", 1037},
                                                     {"scroll bar", 1033}};
    for (const auto &[controlName, control] : controls) {
        for (const auto &[keyName, key] : keys)
            QTest::addRow("%s on %s", keyName, controlName) << control << key;
    }
}

// Items 0 and 1 are ticked first, which gives the four-remark list, and the enabled mask is kept
// so that it can be compared after the key press.
void TestRecordPage::keysChangeNothing()
{
    QFETCH(int, control);
    QFETCH(int, key);

    uitest::Click(Control(1017));
    uitest::Click(Control(1018));
    const QString enabled = ItemMask(true);

    Control(control)->setFocus();
    QTest::keyClick(Control(control), Qt::Key(key));

    // A QDialog closes on Escape by default, so the host staying visible shows that none of these
    // keys closed it.
    QVERIFY(m_host->isVisible());
    QCOMPARE(ItemMask(false), QString("1100000000000000"));
    QCOMPARE(ItemMask(true), enabled);
    QCOMPARE(Label(1035), QString("4 件"));
    QCOMPARE(Boxes(), (QStringList{"r0", "r2", "r5", "r7", ""}));
}

// These rows cover the first and the last of the sixteen item boxes; the sentence-area rows come
// from the shared helper for box 1037.
void TestRecordPage::controlColours_data()
{
    uitest::AddColourColumns();

    QTest::newRow("first trait box") << 1017 << QColor() << kPanel;
    QTest::newRow("last mention box") << 1032 << QColor() << kPanel;
    uitest::AddSentenceAreaColourRows(1037);
}

void TestRecordPage::controlColours()
{
    uitest::VerifyColourRow(m_page);
}

// The points are in page pixels, and the samples at y 585 and y 620 put the edge between the panel
// and the button band between them.
void TestRecordPage::paintedBlocks_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("color");

    QTest::newRow("left panel") << QPoint(282, 300) << kPanel;
    QTest::newRow("panel above the button band") << QPoint(10, 585) << kPanel;
    QTest::newRow("band behind the clear-all button") << QPoint(10, 620) << kButtonBand;
    QTest::newRow("header band") << QPoint(975, 20) << kHeader;
}

void TestRecordPage::paintedBlocks()
{
    uitest::VerifyPaintedRow(m_page);
}

QTEST_MAIN(TestRecordPage)
#include "TestRecordPage.moc"
