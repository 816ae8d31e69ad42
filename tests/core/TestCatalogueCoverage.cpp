// The built-in catalogues must give the teacher something under every
// choice the window offers: each sub-topic cell, each radio, each quality
// and each item, and enough pairs of record items together. The subject
// remarks are checked in both sets of topic tables and by their tags.
#include "core/Catalogues.h"
#include "core/topics/TopicTables.h"

#include "CoreTest.h"

#include <QtTest>

using namespace tavik;
using coretest::Q;

namespace {

// Counts the entries whose code has '1' at every listed position. A position past the end of a
// short code counts as not set, and an empty list counts every entry. For positions {2, 5}, the
// code "001001" counts and "0010" does not.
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

// Today's topic tables: the least a sub-topic, a main topic and a grade (or
// field) must list; per sub-topic the least remarks for each 観点, the least
// and the largest share of 課 remarks and the least 課 among the first five
// shown; the share of a subject's remarks filed in today's tables; and the
// least a subject's remarks must carry each 観点 and each 対象.
constexpr int kCurrentSubTopicMinimum = 12;
constexpr int kCurrentMainTopicMinimum = 12;
constexpr int kCurrentGradeMinimum = 40;
constexpr int kAspectPerSubTopicMinimum = 3;
constexpr int kStrivingPerSubTopicMinimum = 3;
// Checked without division, as striving * 100 <= 50 * total: 6 課 remarks of 12 pass, 7 of 12 fail.
constexpr int kStrivingPerSubTopicMaximumPercent = 50;
constexpr int kStrivingAmongFirstFiveMinimum = 1;
// Also checked without division. A subject with 200 remarks needs at least 194 coded, since 194 *
// 100 >= 97 * 200.
constexpr int kCurrentCodedPercent = 97;
constexpr int kAspectMinimum = 50;
constexpr int kTargetMinimum = 50;

// A cell's remarks of the subject in a set, counted by code prefix.
int CountCode(int subject, TopicSet set, const QString &prefix)
{
    // Matches by prefix, so one function serves every level. Prefix "2" counts all of grade 2,
    // "23" its third main topic and "2302" a single sub-topic. KeyCode(set) chooses which of the
    // entry's codes is compared.
    int count = 0;
    for (const CatalogueEntry &entry : Catalogues::Subject(subject))
        count += Q(entry.KeyCode(set)).startsWith(prefix) ? 1 : 0;
    return count;
}

// These arrays only label rows, indexed by subject number minus one or by grade, field or position
// index. The loops take subject numbers and code positions from their own counters, so a wrong
// order here would misname rows but change no check.
const char *const kSubjects[] = {"国語", "数学", "理科", "社会", "英語"};
const char *const kGrades[] = {"1年", "2年", "3年"};
const char *const kFields[] = {"地理", "歴史", "公民"};
const char *const kOverallRadios[] = {"成果が表れている生徒向け", "成果が表れていない生徒向け",
                                      "成果にとらわれない文例"};
// In an overall remark's code, the qualities sit at positions 3 to 7, after the three radios at 0
// to 2.
const char *const kQualities[] = {"意欲・積極性", "集中力", "根気強さ", "自主性", "理解力"};
// The aspects sit at positions 8 to 15 of an overall remark's code.
const char *const kAspects[] = {"生活態度",   "忘れ物",   "遅刻・欠席", "けじめ",
                                "挨拶・返事", "交友関係", "褒める文例", "励ます文例"};
// One label per record code position, 0 to 15, used by recordItems and recordPairs.
const char *const kItems[] = {"明朗・快活", "温厚・穏和",       "寛容・優しさ", "真面目・誠実",
                              "協調性",     "生活態度",         "責任感",       "積極性",
                              "意志・信念", "指導力",           "信頼・信望",   "公正さ",
                              "成績優秀",   "学習意欲・向上心", "趣味・特技",   "校内外の活動"};

} // namespace

class TestCatalogueCoverage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each slot once per row that its _data slot adds. recordItems and recordPairs
    // have no data slot and run once.
    void subjectCell_data();
    void subjectCell();
    void currentCell_data();
    void currentCell();
    void currentSubTopicTags_data();
    void currentSubTopicTags();
    void currentCoded_data();
    void currentCoded();
    void currentSwitchExamples_data();
    void currentSwitchExamples();
    void subjectTags_data();
    void subjectTags();
    void overallFlag_data();
    void overallFlag();
    void recordItems();
    void recordPairs();
};

// One row per sub-topic of the default tables. The code is built from grade, main topic and a
// two-digit sub-topic: grade index 1, topic index 2 and sub-topic index 1 give "2302". For social
// studies the grade index names a field instead.
void TestCatalogueCoverage::subjectCell_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<QString>("code");
    for (int s = 1; s <= TopicTables::kSubjectCount; ++s) {
        for (int g = 0; g < TopicTables::kGradeCount; ++g) {
            const auto topics = TopicTables::MainTopics(s, g);
            for (std::size_t t = 0; t < topics.size(); ++t) {
                for (std::size_t u = 0; u < topics[t].subTopics.size(); ++u) {
                    // Width 2, base 10, padded with '0': sub-topic 1 becomes "01", and 12 stays
                    // "12".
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

// Compares the whole code rather than a prefix, and asks for a fixed 10 rather than
// kCurrentSubTopicMinimum. count is read before it is bumped, so strivingFirstFive counts the 課
// remarks among the first five matches in catalogue order.
void TestCatalogueCoverage::subjectCell()
{
    QFETCH(int, subject);
    QFETCH(QString, code);
    int count = 0;
    int striving = 0;
    int strivingFirstFive = 0;
    for (const CatalogueEntry &entry : Catalogues::Subject(subject)) {
        if (Q(entry.code) != code)
            continue;
        const bool isStriving = entry.target == Target::Striving;
        striving += isStriving ? 1 : 0;
        strivingFirstFive += isStriving && count < 5 ? 1 : 0;
        ++count;
    }
    QVERIFY2(count >= 10, qPrintable(QString("only %1 remarks, at least 10 wanted").arg(count)));
    // The first screen shows both kinds of remark where the cell has both.
    if (striving > 0)
        QVERIFY2(strivingFirstFive >= kStrivingAmongFirstFiveMinimum,
                 "no 課 remark among the first five");
}

// Every grade, main topic and sub-topic of today's tables, each with its own
// least number of remarks.
void TestCatalogueCoverage::currentCell_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("minimum");
    for (int s = 1; s <= TopicTables::kSubjectCount; ++s) {
        for (int g = 0; g < TopicTables::kGradeCount; ++g) {
            const QString where = QString("%1 %2").arg(
                kSubjects[s - 1], s == TopicTables::kSocialStudies ? kFields[g] : kGrades[g]);
            // The grade row's prefix is the single digit g + 1, which CountCode matches against
            // every code of that grade.
            QTest::newRow(where.toUtf8().constData())
                << s << QString::number(g + 1) << kCurrentGradeMinimum;
            const auto topics = TopicTables::MainTopics(s, g, TopicSet::Current);
            for (std::size_t t = 0; t < topics.size(); ++t) {
                const QString topic = QString("%1%2").arg(g + 1).arg(t + 1);
                QTest::newRow(QString("%1 %2 %3")
                                  .arg(where, topic, Q(topics[t].caption))
                                  .toUtf8()
                                  .constData())
                    << s << topic << kCurrentMainTopicMinimum;
                for (std::size_t u = 0; u < topics[t].subTopics.size(); ++u) {
                    const QString code = topic + QString("%1").arg(u + 1, 2, 10, QChar('0'));
                    QTest::newRow(QString("%1 %2 %3")
                                      .arg(where, code, Q(topics[t].subTopics[u]))
                                      .toUtf8()
                                      .constData())
                        << s << code << kCurrentSubTopicMinimum;
                }
            }
        }
    }
}

void TestCatalogueCoverage::currentCell()
{
    QFETCH(int, subject);
    QFETCH(QString, prefix);
    QFETCH(int, minimum);
    // Counts by each entry's code in today's tables, compared by prefix, so the same call serves
    // grade, main-topic and sub-topic rows.
    const int count = CountCode(subject, TopicSet::Current, prefix);
    QVERIFY2(count >= minimum,
             qPrintable(QString("only %1 remarks, at least %2 wanted").arg(count).arg(minimum)));
}

// The same sub-topic codes as subjectCell_data, but taken from today's tables. There are no grade
// or main-topic rows here, because these checks apply per sub-topic.
void TestCatalogueCoverage::currentSubTopicTags_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<QString>("code");
    for (int s = 1; s <= TopicTables::kSubjectCount; ++s) {
        for (int g = 0; g < TopicTables::kGradeCount; ++g) {
            const auto topics = TopicTables::MainTopics(s, g, TopicSet::Current);
            for (std::size_t t = 0; t < topics.size(); ++t) {
                for (std::size_t u = 0; u < topics[t].subTopics.size(); ++u) {
                    const QString code =
                        QString("%1%2%3").arg(g + 1).arg(t + 1).arg(u + 1, 2, 10, QChar('0'));
                    QTest::newRow(QString("%1 %2 %3")
                                      .arg(kSubjects[s - 1], code, Q(topics[t].subTopics[u]))
                                      .toUtf8()
                                      .constData())
                        << s << code;
                }
            }
        }
    }
}

// A teacher filters a sub-topic by 観点 or 対象 and reads its first five.
void TestCatalogueCoverage::currentSubTopicTags()
{
    QFETCH(int, subject);
    QFETCH(QString, code);
    int total = 0;
    int striving = 0;
    int strivingFirstFive = 0;
    // aspects[a] counts the entries with bit a set. The failure message labels bits 0, 1 and 2
    // with 知, 思 and 態, in that order.
    int aspects[3] = {};
    for (const CatalogueEntry &entry : Catalogues::Subject(subject)) {
        if (Q(entry.current) != code)
            continue;
        const bool isStriving = entry.target == Target::Striving;
        striving += isStriving ? 1 : 0;
        strivingFirstFive += isStriving && total < 5 ? 1 : 0;
        for (int a = 0; a < 3; ++a)
            aspects[a] += (entry.aspects >> a) & 1;
        ++total;
    }
    for (int a = 0; a < 3; ++a)
        QVERIFY2(aspects[a] >= kAspectPerSubTopicMinimum,
                 qPrintable(QString("観点 %1: %2 remarks, at least %3 wanted")
                                .arg(QStringView(u"知思態").mid(a, 1))
                                .arg(aspects[a])
                                .arg(kAspectPerSubTopicMinimum)));
    QVERIFY2(striving >= kStrivingPerSubTopicMinimum,
             qPrintable(QString("%1 課 remarks, at least %2 wanted")
                            .arg(striving)
                            .arg(kStrivingPerSubTopicMinimum)));
    // A cell with no remarks would pass this share check as 0 <= 0, but the least-count check just
    // above already fails it.
    QVERIFY2(striving * 100 <= kStrivingPerSubTopicMaximumPercent * total,
             qPrintable(QString("%1 課 remarks of %2, at most %3 %% wanted")
                            .arg(striving)
                            .arg(total)
                            .arg(kStrivingPerSubTopicMaximumPercent)));
    QVERIFY2(strivingFirstFive >= kStrivingAmongFirstFiveMinimum,
             qPrintable(QString("%1 課 remarks among the first five, at least %2 wanted")
                            .arg(strivingFirstFive)
                            .arg(kStrivingAmongFirstFiveMinimum)));
}

void TestCatalogueCoverage::currentCoded_data()
{
    QTest::addColumn<int>("subject");
    for (int s = 1; s <= TopicTables::kSubjectCount; ++s)
        QTest::newRow(kSubjects[s - 1]) << s;
}

void TestCatalogueCoverage::currentCoded()
{
    QFETCH(int, subject);
    const Catalogue list = Catalogues::Subject(subject);
    // Counts the entries that carry any code in today's tables. The product is compared with the
    // size cast to long: 300 remarks need 291 coded.
    const auto coded = std::count_if(list.begin(), list.end(),
                                     [](const CatalogueEntry &e) { return !e.current.empty(); });
    QVERIFY2(coded * 100 >= kCurrentCodedPercent * static_cast<long>(list.size()),
             qPrintable(QString("%1 of %2 remarks have a code in today's tables, at least %3 %% "
                                "wanted")
                            .arg(coded)
                            .arg(list.size())
                            .arg(kCurrentCodedPercent)));
}

// What a teacher tries first with the check box: content that moved grade
// is found under its grade of today.
void TestCatalogueCoverage::currentSwitchExamples_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("word");
    // Subjects are given by number, 3 being 理科 and 2 数学 in kSubjects' order. "2302" reads as grade
    // 2, main topic 3, sub-topic 02.
    QTest::newRow("光合成 in 理科 2年 植物") << 3 << "2302"
                                             << "光合成";
    QTest::newRow("蒸散 in 理科 2年 植物") << 3 << "2302"
                                           << "蒸散";
    QTest::newRow("箱ひげ図 in 数学 2年 データ") << 2 << "2401"
                                                 << "箱ひげ図";
}

void TestCatalogueCoverage::currentSwitchExamples()
{
    QFETCH(int, subject);
    QFETCH(QString, code);
    QFETCH(QString, word);
    int found = 0;
    int elsewhere = 0;
    // Checks every remark containing the word. found counts those filed under the expected code,
    // and elsewhere counts those filed under any code that starts with '1'. elsewhere is asserted
    // only for science.
    for (const CatalogueEntry &entry : Catalogues::Subject(subject)) {
        if (!Q(entry.text).contains(word))
            continue;
        if (Q(entry.current) == code)
            ++found;
        else if (Q(entry.current).startsWith(QChar('1')))
            ++elsewhere;
    }
    QVERIFY2(found > 0, "no remark with the word is filed there");
    // Not left under a first year that no longer teaches it.
    if (subject == TopicTables::kScience)
        QCOMPARE(elsewhere, 0);
}

// Two kinds of row share one table. Aspect rows carry the aspect bit and a target of -1. Target
// rows carry aspect 0 and the target's int value. subjectTags tells them apart by aspect > 0, so
// this relies on every aspect bit being positive.
void TestCatalogueCoverage::subjectTags_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("aspect");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("minimum");
    const std::pair<const char *, int> aspects[] = {
        {"知", kKnowledge}, {"思", kThinking}, {"態", kAttitude}};
    const std::pair<const char *, Target> targets[] = {{"成", Target::Achieved},
                                                       {"課", Target::Striving}};
    for (int s = 1; s <= TopicTables::kSubjectCount; ++s) {
        for (const auto &[name, bit] : aspects)
            QTest::newRow(QString("%1 %2").arg(kSubjects[s - 1], name).toUtf8().constData())
                << s << bit << -1 << kAspectMinimum;
        for (const auto &[name, target] : targets)
            QTest::newRow(QString("%1 %2").arg(kSubjects[s - 1], name).toUtf8().constData())
                << s << 0 << static_cast<int>(target) << kTargetMinimum;
    }
}

void TestCatalogueCoverage::subjectTags()
{
    QFETCH(int, subject);
    QFETCH(int, aspect);
    QFETCH(int, target);
    QFETCH(int, minimum);
    int count = 0;
    for (const CatalogueEntry &entry : Catalogues::Subject(subject)) {
        // Runs on every row, so each subject's remarks are scanned for untagged entries five
        // times. A failure names the remark's text.
        QVERIFY2(entry.aspects != 0 && entry.target != Target::None, qPrintable(Q(entry.text)));
        if (aspect > 0)
            count += (entry.aspects & aspect) ? 1 : 0;
        else
            count += static_cast<int>(entry.target) == target ? 1 : 0;
    }
    QVERIFY2(count >= minimum,
             qPrintable(QString("%1 remarks, at least %2 wanted").arg(count).arg(minimum)));
}

// Positions 0 to 2 are the radios, 3 to 7 the qualities and 8 to 15 the aspects. That makes 3 × (1
// + 5) + 8 = 26 rows. A radio alone needs at least 40 remarks, a radio with a quality 8, and an
// aspect 30.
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
        // An entry counts only if every listed position holds '1'. For {1, 4}, that is a remark
        // for students not yet showing results that also carries 集中力.
        for (int p : positions)
            all = all && entry.code[static_cast<std::size_t>(p)] == u'1';
        count += all ? 1 : 0;
    }
    QVERIFY2(count >= minimum,
             qPrintable(QString("%1 remarks, at least %2 wanted").arg(count).arg(minimum)));
}

// Asks for at least 300 record remarks in all, then at least 50 for each of the 16 item positions.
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

// Tries all 16 × 15 / 2 = 120 pairs of items. The check needs at least 84 of them to occur
// together, since 84 * 100 >= 70 * 120, and the message names every missing pair.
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

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(TestCatalogueCoverage)
#include "TestCatalogueCoverage.moc"
