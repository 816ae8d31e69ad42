// The 観点 and 対象 filters: what a choice keeps, and which radios would
// still list something, each row judged with the other row's choice.
#include "core/subject/RemarkFilter.h"

#include <QtTest>

using namespace tavik;

namespace {

// Four remarks that cover 知 and 思 with both targets. None carries 態, so that radio is off unless
// it is checked.
constexpr CatalogueEntry kList[] = {
    {u"know done", u"1101", u"1101", kKnowledge, Target::Achieved},
    {u"think next", u"1101", u"1101", kThinking, Target::Striving},
    {u"know+think done", u"1101", u"1101", kKnowledge | kThinking, Target::Achieved},
    {u"know next", u"1101", u"1101", kKnowledge, Target::Striving},
};

// Builds a fresh list of every kList entry in order, so each test narrows its own copy.
MatchList All()
{
    MatchList list;
    for (const CatalogueEntry &entry : kList)
        list.Append(entry);
    return list;
}

QStringList Texts(const MatchList &m)
{
    QStringList out;
    for (auto t : m.Texts())
        out << QStringView(t).toString();
    return out;
}

// "1" for an enabled radio, "0" for a disabled one, すべて first.
template <std::size_t N> QString Flags(const std::array<bool, N> &flags)
{
    QString out;
    for (bool flag : flags)
        out += flag ? '1' : '0';
    return out;
}

} // namespace

class TestRemarkFilter : public QObject
{
    Q_OBJECT

private slots:
    void narrowAndFacets_data();
    void narrowAndFacets();
    void emptyListOffersOnlyTheChecked();
};

void TestRemarkFilter::narrowAndFacets_data()
{
    // Aspect index 0 is すべて, then 知, 思 and 態. Target index 0 is すべて, then 成 and 課. -1 means no
    // radio is checked.
    QTest::addColumn<int>("aspect");
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QString>("aspects");
    QTest::addColumn<QString>("targets");
    const QStringList all{"know done", "think next", "know+think done", "know next"};
    QTest::newRow("すべて, すべて: no 態 remark") << 0 << 0 << all << "1110"
                                                  << "111";
    QTest::newRow("知 keeps each remark that carries it, in order")
        << 1 << 0 << QStringList{"know done", "know+think done", "know next"} << "1110"
        << "111";
    // Aspects are judged with 課, where think next and know next carry 思 and 知. Targets are judged
    // with 思, where think next is 課 and know+think done is 成. Both rows stay fully offered.
    QTest::newRow("思 and 課") << 2 << 2 << QStringList{"think next"} << "1110"
                               << "111";
    QTest::newRow("成: 思 still offered by the remark with two")
        << 0 << 1 << QStringList{"know done", "know+think done"} << "1110"
        << "111";
    QTest::newRow("no radio checked keeps everything") << -1 << -1 << all << "1110"
                                                       << "111";
    // Judged with 態, the targets row has nothing to list and keeps only すべて. The aspects row,
    // judged with すべて, keeps 知 and 思 plus the checked 態.
    QTest::newRow("態 checked stays offered though it lists nothing")
        << 3 << 0 << QStringList{} << "1111"
        << "100";
}

void TestRemarkFilter::narrowAndFacets()
{
    QFETCH(int, aspect);
    QFETCH(int, target);
    QFETCH(QStringList, kept);
    QFETCH(QString, aspects);
    QFETCH(QString, targets);
    MatchList list = All();
    const RemarkFilter::Choice choice{aspect, target};
    // The radios are judged on the list before it is narrowed.
    const RemarkFilter::Available available = RemarkFilter::Facets(list, choice);
    RemarkFilter::Keep(list, choice);
    QCOMPARE(Texts(list), kept);
    QCOMPARE(Flags(available.aspects), aspects);
    QCOMPARE(Flags(available.targets), targets);
}

void TestRemarkFilter::emptyListOffersOnlyTheChecked()
{
    const MatchList empty;
    // With nothing to list, only すべて and the checked radios, 思 and 成, stay on.
    const RemarkFilter::Available available = RemarkFilter::Facets(empty, {2, 1});
    QCOMPARE(Flags(available.aspects), QString("1010"));
    QCOMPARE(Flags(available.targets), QString("110"));
}

QTEST_GUILESS_MAIN(TestRemarkFilter)
#include "TestRemarkFilter.moc"
