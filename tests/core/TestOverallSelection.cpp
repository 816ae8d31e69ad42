/*
 * Tests the flag-based narrowing of the overall-remark catalogue. Each entry's code is read as a
 * row of flags, a radio button picks one flag, and the five quality boxes name further flags.
 * Rebuild fills a MatchList from the catalogue for a radio and a pattern of five '0'/'1'
 * characters. EnabledQualities then reads that same list to tell which boxes remain usable, so the
 * test calls it after Rebuild with the same pattern.
 */
#include "core/overall/OverallSelection.h"

#include "CoreTest.h"

#include <QtTest>

using namespace tavik;
using coretest::Texts;

namespace {

// Positions: 0-2 targets, 3-7 qualities, 8-15 aspects.
constexpr CatalogueEntry kCatalogue[] = {
    {u"t0", u"1000000000000000"},     // target 0, no quality
    {u"t0q01", u"1001100000000000"},  // target 0, qualities 0 and 1
    {u"t0q012", u"1001110000000000"}, // target 0, qualities 0, 1, 2
    {u"t1q4", u"0100000100000000"},   // target 1, quality 4
    {u"t01", u"1100100000000000"},    // targets 0 and 1, quality 1
    {u"aspect8", u"0000000010000000"},   {u"aspect15", u"0000000000000001"},
    {u"t0aspect8", u"1000000010000000"}, {u"short", u"10011"}, // missing flags are neither 0 nor 1
    {u"odd", u"1x01x000x0000000"},                             // 'x' is neither 0 nor 1
};

} // namespace

class TestOverallSelection : public QObject
{
    Q_OBJECT

private slots:
    void radioFlags();
    void rebuild_data();
    void rebuild();
    void enabledQualities_data();
    void enabledQualities();
};

void TestOverallSelection::radioFlags()
{
    // Radios 0 to 2 pick target flags 0 to 2, and radios 3 to 10 pick aspect flags 8 to 15,
    // skipping the quality flags 3 to 7.
    const int expected[] = {0, 1, 2, 8, 9, 10, 11, 12, 13, 14, 15};
    for (int r = 0; r < OverallSelection::kRadioCount; ++r)
        QCOMPARE(OverallSelection::RadioFlag(r), expected[r]);
    // Any nonzero box state counts as ticked: a state of 2 gives '1' just as 1 does.
    QCOMPARE(OverallSelection::QualityPattern({0, 1, 0, 2, 0}), std::u16string(u"01010"));
}

void TestOverallSelection::rebuild_data()
{
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("target 0, nothing ticked")
        << 0 << "00000" << QStringList{"t0", "t0q01", "t0q012", "t01", "t0aspect8", "short", "odd"};
    // Quality 0 is flag 3; t0, t01 and t0aspect8 have '0' there, so they drop out.
    QTest::newRow("target 0, quality 0")
        << 0 << "10000" << QStringList{"t0q01", "t0q012", "short", "odd"};
    QTest::newRow("two ticks intersect")
        << 0 << "11000" << QStringList{"t0q01", "t0q012", "short", "odd"};
    // With qualities 0 to 2 ticked, odd drops on its '0' at flag 5, while short, whose code ends
    // before flag 5, stays.
    QTest::newRow("a third quality still matches")
        << 0 << "11100" << QStringList{"t0q012", "short"};
    QTest::newRow("two target flags under target 1") << 1 << "00000" << QStringList{"t1q4", "t01"};
    QTest::newRow("quality nobody of the target has") << 1 << "00100" << QStringList{};
    // Radio 3 picks flag 8, and the ticked qualities are not applied: aspect8 has none of them yet
    // is kept.
    QTest::newRow("aspect ignores qualities")
        << 3 << "11111" << QStringList{"aspect8", "t0aspect8", "short", "odd"};
    QTest::newRow("last aspect") << 10 << "00000" << QStringList{"aspect15", "short"};
    // Radios outside 0 to 10 match nothing rather than reading some other flag.
    QTest::newRow("no radio matches nothing") << -1 << "00000" << QStringList{};
    QTest::newRow("unknown radio matches nothing") << 11 << "00000" << QStringList{};
}

void TestOverallSelection::rebuild()
{
    QFETCH(int, radio);
    QFETCH(QString, quality);
    QFETCH(QStringList, expected);
    MatchList matches;
    const std::u16string_view pattern(QStringView(quality).utf16(),
                                      static_cast<std::size_t>(quality.size()));
    OverallSelection::Rebuild(kCatalogue, radio, pattern, matches);
    QCOMPARE(Texts(matches), expected);
}

void TestOverallSelection::enabledQualities_data()
{
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("enabled");
    QTest::newRow("target 0 untouched") << 0 << "00000"
                                        << "11100";
    // No entry matches, yet the ticked box stays enabled. In every row a box is enabled when it is
    // ticked or when some remaining match has '1' at its flag.
    QTest::newRow("empty result keeps only the ticked box") << 1 << "00100"
                                                            << "00100";
    QTest::newRow("two ticks") << 0 << "11000"
                               << "11100";
    QTest::newRow("target 1") << 1 << "00001"
                              << "00001";
}

void TestOverallSelection::enabledQualities()
{
    QFETCH(int, radio);
    QFETCH(QString, quality);
    QFETCH(QString, enabled);
    MatchList matches;
    const std::u16string_view pattern(QStringView(quality).utf16(),
                                      static_cast<std::size_t>(quality.size()));
    OverallSelection::Rebuild(kCatalogue, radio, pattern, matches);
    const auto result = OverallSelection::EnabledQualities(pattern, matches);
    QString got;
    for (bool e : result)
        got += e ? '1' : '0';
    QCOMPARE(got, enabled);
}

QTEST_GUILESS_MAIN(TestOverallSelection)
#include "TestOverallSelection.moc"
