#include "core/topics/TopicTables.h"

#include <QtTest>

using tavik::TopicTables;

namespace {

QString Q(std::u16string_view s)
{
    return QStringView(s).toString();
}

QStringList MainCaptions(int subject, int gradeOrField)
{
    QStringList out;
    for (const auto &topic : TopicTables::MainTopics(subject, gradeOrField))
        out << Q(topic.caption);
    return out;
}

QStringList SubCaptions(int subject, int gradeOrField, int topic)
{
    QStringList out;
    for (auto caption : TopicTables::SubTopics(subject, gradeOrField, topic))
        out << Q(caption);
    return out;
}

} // namespace

class TestTopicTables : public QObject
{
    Q_OBJECT

private slots:
    void mainTopicCount_data();
    void mainTopicCount();
    void specialCharacters_data();
    void specialCharacters();
    void singleItemTopics_data();
    void singleItemTopics();
    void sameCaptionAtDifferentPlaces();
    void outOfRange();
};

void TestTopicTables::mainTopicCount_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("last");
    QTest::newRow("japanese 3rd") << 1 << 2 << 4 << "その他";
    QTest::newRow("maths 1st has その他") << 2 << 0 << 4 << "その他";
    QTest::newRow("maths 2nd") << 2 << 1 << 3 << "数量関係";
    QTest::newRow("maths 3rd") << 2 << 2 << 3 << "数量関係";
    QTest::newRow("science 1st") << 3 << 0 << 4 << "2分野 大地の変化";
    QTest::newRow("science 3rd") << 3 << 2 << 6 << "2分野 自然と人間";
    QTest::newRow("geography") << 4 << 0 << 4 << "その他";
    QTest::newRow("history") << 4 << 1 << 2 << "その他";
    QTest::newRow("civics") << 4 << 2 << 4 << "その他";
    QTest::newRow("english 2nd") << 5 << 1 << 3 << "その他";
}

void TestTopicTables::mainTopicCount()
{
    QFETCH(int, subject);
    QFETCH(int, grade);
    QFETCH(int, count);
    QFETCH(QString, last);
    const QStringList captions = MainCaptions(subject, grade);
    QCOMPARE(captions.size(), count);
    QCOMPARE(captions.last(), last);
}

void TestTopicTables::specialCharacters_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("sub");
    QTest::addColumn<QString>("caption");
    // Written with escapes so that the test does not share the source's typing.
    QTest::newRow("can in full-width parentheses")
        << 5 << 0 << 1 << 8 << QString::fromUtf16(u"\u52A9\u52D5\u8A5E\uFF08can\uFF09");
    QTest::newRow("There is with full-width tilde and stop")
        << 5 << 1 << 1 << 3 << QString::fromUtf16(u"There is \uFF5E\uFF0E\u306E\u6587");
    QTest::newRow("ideographic comma")
        << 5 << 0 << 1 << 10 << QString::fromUtf16(u"\u5F62\u5BB9\u8A5E\u3001\u526F\u8A5E");
    QTest::newRow("participle parentheses")
        << 5 << 2 << 1 << 4
        << QString::fromUtf16(
               u"\u5206\u8A5E\u306E\u5F62\u5BB9\u8A5E\uFF08\u7684\uFF09\u7528\u6CD5");
    QTest::newRow("middle dot") << 2 << 0 << 2 << 2
                                << QString::fromUtf16(
                                       u"\u4F53\u7A4D\u30FB\u8868\u9762\u7A4D\u306E\u8A08\u7B97");
    QTest::newRow("ASCII y=ax2") << 2 << 2 << 3 << 0 << QString::fromUtf16(u"\u95A2\u6570y=ax2");
    QTest::newRow("ASCII be") << 5 << 0 << 1 << 0 << QString::fromUtf16(u"be\u52D5\u8A5E");
}

void TestTopicTables::specialCharacters()
{
    QFETCH(int, subject);
    QFETCH(int, grade);
    QFETCH(int, topic);
    QFETCH(int, sub);
    QFETCH(QString, caption);
    QCOMPARE(SubCaptions(subject, grade, topic).value(sub), caption);
}

void TestTopicTables::singleItemTopics_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("topic");
    QTest::addColumn<bool>("single");
    QTest::newRow("japanese 書くこと") << 1 << 1 << 3 << true;
    QTest::newRow("japanese 読むこと") << 1 << 1 << 2 << false;
    QTest::newRow("maths 1st その他") << 2 << 0 << 4 << true;
    QTest::newRow("maths 3rd 関数") << 2 << 2 << 3 << true;
    QTest::newRow("science 3rd 科学技術") << 3 << 2 << 3 << true;
    QTest::newRow("geography 世界と比べて") << 4 << 0 << 3 << true;
    QTest::newRow("history その他 has two") << 4 << 1 << 2 << false;
    QTest::newRow("civics 現代社会") << 4 << 2 << 1 << true;
    QTest::newRow("maths 2nd has no topic 4") << 2 << 1 << 4 << false;
}

void TestTopicTables::singleItemTopics()
{
    QFETCH(int, subject);
    QFETCH(int, grade);
    QFETCH(int, topic);
    QFETCH(bool, single);
    QCOMPARE(TopicTables::IsSingleItem(subject, grade, topic), single);
}

void TestTopicTables::sameCaptionAtDifferentPlaces()
{
    QCOMPARE(SubCaptions(5, 0, 1).size(), 11);
    QCOMPARE(SubCaptions(5, 1, 1).size(), 11);
    QCOMPARE(SubCaptions(5, 2, 1).size(), 8);
    QCOMPARE(SubCaptions(5, 0, 1).indexOf("過去形"), 9);
    QCOMPARE(SubCaptions(5, 1, 1).indexOf("過去形"), 0);
    QCOMPARE(MainCaptions(3, 2).first(), QString("1分野 運動の規則性"));
    QCOMPARE(SubCaptions(3, 2, 1).first(), QString("運動の規則性"));
    // The space after the field prefix is ASCII.
    QCOMPARE(MainCaptions(3, 0).first().at(3), QChar(' '));
    QCOMPARE(SubCaptions(4, 1, 1).value(1), QString("中世の日本"));
}

void TestTopicTables::outOfRange()
{
    QVERIFY(TopicTables::MainTopics(0, 0).empty());
    QVERIFY(TopicTables::MainTopics(6, 0).empty());
    QVERIFY(TopicTables::MainTopics(2, -1).empty());
    QVERIFY(TopicTables::MainTopics(2, 3).empty());
    QVERIFY(TopicTables::Find(1, 0, 0) == nullptr);
    QVERIFY(TopicTables::Find(3, 2, 7) == nullptr);
    QVERIFY(TopicTables::SubTopics(2, 1, 4).empty());
}

QTEST_GUILESS_MAIN(TestTopicTables)
#include "TestTopicTables.moc"
