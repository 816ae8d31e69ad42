// The built-in catalogues must give the teacher something under every
// choice the window offers: each sub-topic cell, each radio, each quality
// and each item, and enough pairs of record items together.
#include "core/Catalogues.h"
#include "core/topics/TopicTables.h"

#include <QtTest>

using namespace tavik;

namespace {

QString Q(std::u16string_view s)
{
    return QStringView(s).toString();
}

int CountFlag(Catalogue catalogue, std::initializer_list<int> positions)
{
    int count = 0;
    for (const CatalogueEntry &entry : catalogue) {
        bool all = true;
        for (int p : positions)
            all = all && static_cast<std::size_t>(p) < entry.code.size() && entry.code[p] == u'1';
        count += all ? 1 : 0;
    }
    return count;
}

const char *const kSubjects[] = {"国語", "数学", "理科", "社会", "英語"};
const char *const kGrades[] = {"1年", "2年", "3年"};
const char *const kFields[] = {"地理", "歴史", "公民"};
const char *const kOverallRadios[] = {"成果が表れている生徒向け", "成果が表れていない生徒向け",
                                      "成果にとらわれない文例"};
const char *const kQualities[] = {"意欲・積極性", "集中力", "根気強さ", "自主性", "理解力"};
const char *const kAspects[] = {"生活態度",   "忘れ物",   "遅刻・欠席", "けじめ",
                                "挨拶・返事", "交友関係", "褒める文例", "励ます文例"};
const char *const kItems[] = {"明朗・快活", "温厚・穏和",       "寛容・優しさ", "真面目・誠実",
                              "協調性",     "生活態度",         "責任感",       "積極性",
                              "意志・信念", "指導力",           "信頼・信望",   "公正さ",
                              "成績優秀",   "学習意欲・向上心", "趣味・特技",   "校内外の活動"};

} // namespace

class TestCatalogueCoverage : public QObject
{
    Q_OBJECT

private slots:
    void subjectCell_data();
    void subjectCell();
    void overallFlag_data();
    void overallFlag();
    void recordItems();
    void recordPairs();
};

void TestCatalogueCoverage::subjectCell_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<QString>("code");
    for (int s = 1; s <= TopicTables::kSubjectCount; ++s) {
        for (int g = 0; g < TopicTables::kGradeCount; ++g) {
            const auto topics = TopicTables::MainTopics(s, g);
            for (std::size_t t = 0; t < topics.size(); ++t) {
                for (std::size_t u = 0; u < topics[t].subTopics.size(); ++u) {
                    const QString code =
                        QString("%1%2%3").arg(g + 1).arg(t + 1).arg(u + 1, 2, 10, QChar('0'));
                    const QString name =
                        QString("%1 %2 %3 %4 / %5")
                            .arg(kSubjects[s - 1],
                                 s == TopicTables::kSocialStudies ? kFields[g] : kGrades[g], code,
                                 Q(topics[t].caption), Q(topics[t].subTopics[u]));
                    QTest::newRow(name.toUtf8().constData()) << s << code;
                }
            }
        }
    }
}

void TestCatalogueCoverage::subjectCell()
{
    QFETCH(int, subject);
    QFETCH(QString, code);
    int count = 0;
    for (const CatalogueEntry &entry : Catalogues::Subject(subject))
        count += Q(entry.code) == code ? 1 : 0;
    QVERIFY2(count >= 10, qPrintable(QString("only %1 remarks, at least 10 wanted").arg(count)));
}

void TestCatalogueCoverage::overallFlag_data()
{
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<int>("minimum");
    for (int r = 0; r < 3; ++r) {
        QTest::newRow(kOverallRadios[r]) << QList<int>{r} << 40;
        for (int q = 0; q < 5; ++q)
            QTest::newRow(
                QString("%1 + %2").arg(kOverallRadios[r], kQualities[q]).toUtf8().constData())
                << QList<int>{r, 3 + q} << 8;
    }
    for (int a = 0; a < 8; ++a)
        QTest::newRow(kAspects[a]) << QList<int>{8 + a} << 30;
}

void TestCatalogueCoverage::overallFlag()
{
    QFETCH(QList<int>, positions);
    QFETCH(int, minimum);
    int count = 0;
    for (const CatalogueEntry &entry : Catalogues::Overall()) {
        bool all = true;
        for (int p : positions)
            all = all && entry.code[static_cast<std::size_t>(p)] == u'1';
        count += all ? 1 : 0;
    }
    QVERIFY2(count >= minimum,
             qPrintable(QString("%1 remarks, at least %2 wanted").arg(count).arg(minimum)));
}

void TestCatalogueCoverage::recordItems()
{
    const Catalogue record = Catalogues::Record();
    QVERIFY2(record.size() >= 300,
             qPrintable(QString("%1 remarks, at least 300 wanted").arg(record.size())));
    // A teacher ticks one trait for many students of a class, so every item
    // needs a long list to choose from.
    const int minimum = 50;
    for (int i = 0; i < 16; ++i) {
        const int count = CountFlag(record, {i});
        QVERIFY2(count >= minimum,
                 qPrintable(QString("item %1 is carried by %2 remarks, at least %3 wanted")
                                .arg(kItems[i])
                                .arg(count)
                                .arg(minimum)));
    }
}

void TestCatalogueCoverage::recordPairs()
{
    const Catalogue record = Catalogues::Record();
    int together = 0;
    QStringList missing;
    for (int i = 0; i < 16; ++i) {
        for (int j = i + 1; j < 16; ++j) {
            if (CountFlag(record, {i, j}) > 0)
                ++together;
            else
                missing << QString("%1+%2").arg(kItems[i], kItems[j]);
        }
    }
    QVERIFY2(together * 100 >= 70 * 120,
             qPrintable(QString("%1 of 120 pairs of items occur together (at least 70 %% "
                                "wanted); missing: %2")
                            .arg(together)
                            .arg(missing.join(", "))));
}

QTEST_GUILESS_MAIN(TestCatalogueCoverage)
#include "TestCatalogueCoverage.moc"
