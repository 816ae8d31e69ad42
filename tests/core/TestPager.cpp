/*
 * Tests the arithmetic behind a list shown five entries at a time with a scroll bar. Show clamps a
 * start into the scroll range, and Scroll turns a scroll-bar code into a new position. WheelCode
 * maps wheel turns onto line steps, EntryForBox finds the entry shown in each box, and CountText
 * and PlaceText build the captions. Each function takes plain numbers and returns a value, so each
 * case is one table row.
 */
#include "core/Pager.h"

#include <QtTest>

using tavik::Pager;
using tavik::PagerView;

class TestPager : public QObject
{
    Q_OBJECT

private slots:
    void show_data();
    void show();
    void scroll_data();
    void scroll();
    void wheel();
    void boxes();
    void countText_data();
    void countText();
    void placeText_data();
    void placeText();
};

void TestPager::show_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("rangeMax");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("empty") << 0 << 0 << 0 << 0 << false;
    QTest::newRow("three") << 3 << 2 << 0 << 0 << false;
    QTest::newRow("five") << 5 << 0 << 0 << 0 << false;
    // Five boxes are shown, so the range maximum is the count minus 5, floored at 0, and scrolling
    // is enabled only above five entries: six entries give a maximum of 1.
    QTest::newRow("six") << 6 << 0 << 0 << 1 << true;
    // A start past the maximum is pulled back to it: seven entries give a maximum of 2, so start 4
    // becomes 2.
    QTest::newRow("start 4 of 7 moves up to 2") << 7 << 4 << 2 << 2 << true;
    QTest::newRow("start kept when it fits") << 12 << 7 << 7 << 7 << true;
    QTest::newRow("negative start") << 12 << -3 << 0 << 7 << true;
}

void TestPager::show()
{
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(int, first);
    QFETCH(int, rangeMax);
    QFETCH(bool, enabled);
    const PagerView view = Pager::Show(count, start);
    QCOMPARE(view.first, first);
    QCOMPARE(view.rangeMax, rangeMax);
    QCOMPARE(view.enabled, enabled);
}

void TestPager::scroll_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("rangeMax");
    QTest::addColumn<int>("thumb");
    QTest::addColumn<int>("expected");
    // Codes as these rows use them: 0 line up, 1 line down, 2 page up, 3 page down, 4 and 5 thumb,
    // 6 top, 7 bottom, 8 end of scroll.
    QTest::newRow("line down of six") << 1 << 0 << 1 << 0 << 1;
    QTest::newRow("line down at the end stays") << 1 << 1 << 1 << 0 << 1;
    QTest::newRow("page down of six stays at max") << 3 << 1 << 1 << 0 << 1;
    QTest::newRow("line up at 0 stays") << 0 << 0 << 7 << 0 << 0;
    // A page is five entries, and each result is clamped into 0 to rangeMax: 7 goes to 2, 2 goes
    // to 0, and 5 goes to 7.
    QTest::newRow("page up 7 to 2") << 2 << 7 << 7 << 0 << 2;
    QTest::newRow("page up 2 to 0") << 2 << 2 << 7 << 0 << 0;
    QTest::newRow("page down 0 to 5") << 3 << 0 << 7 << 0 << 5;
    QTest::newRow("page down 5 to max 7") << 3 << 5 << 7 << 0 << 7;
    QTest::newRow("thumb position") << 4 << 0 << 7 << 6 << 6;
    QTest::newRow("thumb track") << 5 << 0 << 7 << 3 << 3;
    // The thumb value is used only by codes 4 and 5 and is clamped too; other codes ignore it, as
    // the end-scroll row with thumb 5 shows.
    QTest::newRow("thumb beyond max is clamped") << 5 << 0 << 7 << 9 << 7;
    // Top and bottom move by one line, not to the ends of the list: 3 goes to 2 or to 4.
    QTest::newRow("top is one step up") << 6 << 3 << 7 << 0 << 2;
    QTest::newRow("bottom is one step down") << 7 << 3 << 7 << 0 << 4;
    QTest::newRow("bottom at max stays") << 7 << 7 << 7 << 0 << 7;
    QTest::newRow("end scroll keeps") << 8 << 3 << 7 << 5 << 3;
    QTest::newRow("unknown code keeps") << 12 << 3 << 7 << 5 << 3;
    QTest::newRow("disabled range") << 1 << 0 << 0 << 0 << 0;
}

void TestPager::scroll()
{
    QFETCH(int, code);
    QFETCH(int, position);
    QFETCH(int, rangeMax);
    QFETCH(int, thumb);
    QFETCH(int, expected);
    QCOMPARE(Pager::Scroll(code, position, rangeMax, thumb), expected);
}

void TestPager::wheel()
{
    // Any negative delta steps down a line, however large it is; zero counts as a step up.
    QCOMPARE(Pager::WheelCode(-240), int(Pager::LineDown));
    QCOMPARE(Pager::WheelCode(-120), int(Pager::LineDown));
    QCOMPARE(Pager::WheelCode(120), int(Pager::LineUp));
    QCOMPARE(Pager::WheelCode(0), int(Pager::LineUp));
}

void TestPager::boxes()
{
    // Count 3: boxes 0 to 2 filled, 3 and 4 empty.
    QCOMPARE(Pager::EntryForBox(0, 2, 3), 2);
    QCOMPARE(Pager::EntryForBox(0, 3, 3), -1);
    // Six entries scrolled one down show entries 1 to 5.
    QCOMPARE(Pager::EntryForBox(1, 0, 6), 1);
    QCOMPARE(Pager::EntryForBox(1, 4, 6), 5);
    // Entry 2 + 4 = 6 is past the last index, 5, so this box is empty.
    QCOMPARE(Pager::EntryForBox(2, 4, 6), -1);
}

void TestPager::countText_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << QString::fromUtf16(u"0 \u4EF6");
    QTest::newRow("many") << 1234 << QString::fromUtf16(u"1234 \u4EF6");
}

void TestPager::countText()
{
    QFETCH(int, count);
    QFETCH(QString, text);
    const std::u16string got = Pager::CountText(count);
    QCOMPARE(QStringView(got).toString(), text);
}

void TestPager::placeText_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    // A teacher counts from 1: the first entry is the first remark.
    QTest::newRow("top of twelve") << 0 << 12 << QStringLiteral("12 件中 1 件目");
    QTest::newRow("last window of twelve") << 7 << 12 << QStringLiteral("12 件中 8 件目");
    QTest::newRow("a short list") << 0 << 3 << QStringLiteral("3 件中 1 件目");
    // With nothing to show, the place caption falls back to the bare count.
    QTest::newRow("empty") << 0 << 0 << QStringLiteral("0 件");
}

void TestPager::placeText()
{
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(QString, text);
    const std::u16string got = Pager::PlaceText(first, count);
    QCOMPARE(QStringView(got).toString(), text);
}

QTEST_GUILESS_MAIN(TestPager)
#include "TestPager.moc"
