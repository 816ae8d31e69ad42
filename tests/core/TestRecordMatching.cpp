/*
 * Checks how a 16-character selection pattern, one '0' or '1' per checkbox, narrows a catalogue.
 * SelectionPattern turns check values into that pattern, Rebuild fills a MatchList from a
 * catalogue and the pattern, and EnabledItems reads which boxes stay usable from the pattern and
 * the rebuilt list. Each ticked position drops an entry whose code holds '0' there, so ticks
 * combine as AND. A code that is too short, or that holds another character at that position, is
 * kept.
 */
#include "core/record/RecordMatching.h"

#include "CoreTest.h"

#include <QtTest>

using namespace tavik;
using coretest::Texts;
using coretest::U16;

namespace {

// The rebuild expectations below list survivors in this order, so Rebuild keeps catalogue order.
constexpr CatalogueEntry kCatalogue[] = {
    {u"a", u"1100000000000000"},   {u"b", u"1000000000001000"},
    {u"c", u"0100000000001000"},   {u"none", u"0000000000000000"},
    {u"d", u"1100000000001001"},   {u"short", u"11"}, // items 2 to 15 are missing: never rejected
    {u"odd", u"x100000000000000"},                    // item 0 is neither 0 nor 1
};

} // namespace

class TestRecordMatching : public QObject
{
    Q_OBJECT

private slots:
    void selectionPattern();
    void rebuild_data();
    void rebuild();
    void orderOfTicksDoesNotMatter();
    void enabledItems_data();
    void enabledItems();
};

void TestRecordMatching::selectionPattern()
{
    // Any nonzero value counts as ticked, so the 3 at index 15 still yields '1'.
    std::array<int, 16> checks{};
    checks[0] = 1;
    checks[15] = 3;
    QCOMPARE(RecordMatching::SelectionPattern(checks), std::u16string(u"1000000000000001"));
}

void TestRecordMatching::rebuild_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("nothing ticked keeps all")
        << "0000000000000000" << QStringList{"a", "b", "c", "none", "d", "short", "odd"};
    QTest::newRow("item 0") << "1000000000000000" << QStringList{"a", "b", "d", "short", "odd"};
    QTest::newRow("items 0 and 1") << "1100000000000000" << QStringList{"a", "d", "short", "odd"};
    // Ticks 0 and 12: a falls on item 12, c on item 0 and odd on item 12, while short keeps both
    // because it has no item 12.
    QTest::newRow("mention narrows, never adds")
        << "1000000000001000" << QStringList{"b", "d", "short"};
    QTest::newRow("item nobody carries") << "0000001000000000" << QStringList{"short"};
    // Only d has '1' at item 15, and none has '0' at every position, so any tick removes it.
    QTest::newRow("all-zero code matches no tick")
        << "0000000000000001" << QStringList{"d", "short"};
}

void TestRecordMatching::rebuild()
{
    QFETCH(QString, selection);
    QFETCH(QStringList, expected);
    MatchList matches;
    RecordMatching::Rebuild(kCatalogue, U16(selection), matches);
    QCOMPARE(Texts(matches), expected);
    // Count must agree with the texts, so a stale count after rebuilding fails here.
    QCOMPARE(matches.Count(), expected.size());
}

void TestRecordMatching::orderOfTicksDoesNotMatter()
{
    // Both arrays tick 0 and 12, set in opposite order, so the patterns and the lists must come
    // out identical.
    std::array<int, 16> first{}, second{};
    first[0] = 1;
    first[12] = 1;
    second[12] = 1;
    second[0] = 1;
    MatchList a, b;
    RecordMatching::Rebuild(kCatalogue, RecordMatching::SelectionPattern(first), a);
    RecordMatching::Rebuild(kCatalogue, RecordMatching::SelectionPattern(second), b);
    QCOMPARE(Texts(a), Texts(b));
}

void TestRecordMatching::enabledItems_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QStringList>("fixture");
    QTest::addColumn<QString>("enabled");
    // Without the short code, which carries every item as "not 0".
    QTest::newRow("item 0") << "1000000000000000" << QStringList{"a", "b", "c", "none", "d"}
                            << "1100000000001001";
    // Item 6 leaves the list empty, yet the ticked position stays enabled while every other
    // position goes off.
    QTest::newRow("empty list keeps only the ticked box")
        << "0000001000000000" << QStringList{"a", "b", "c", "none", "d"} << "0000001000000000";
    QTest::newRow("two ticks") << "1000000000001000" << QStringList{"a", "b", "c", "none", "d"}
                               << "1100000000001001";
}

void TestRecordMatching::enabledItems()
{
    QFETCH(QString, selection);
    QFETCH(QStringList, fixture);
    QFETCH(QString, enabled);
    // Keeps kCatalogue's order while dropping entries not named in the fixture, so short and odd
    // never reach Rebuild.
    std::vector<CatalogueEntry> catalogue;
    for (const CatalogueEntry &entry : kCatalogue) {
        if (fixture.contains(QStringView(entry.text).toString()))
            catalogue.push_back(entry);
    }
    MatchList matches;
    const std::u16string pattern = U16(selection);
    RecordMatching::Rebuild(catalogue, pattern, matches);
    QString got;
    // One flag per position, turned into the same '0'/'1' layout as the pattern for the compare.
    for (bool e : RecordMatching::EnabledItems(pattern, matches))
        got += e ? '1' : '0';
    QCOMPARE(got, enabled);
}

QTEST_GUILESS_MAIN(TestRecordMatching)
#include "TestRecordMatching.moc"
