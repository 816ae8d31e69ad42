/*
 * Checks TopicTables: the captions of main topics and sub-topics for each subject and grade, or
 * field for social studies, kept in a former and a current set. MainTopics lists the main topics,
 * and SubTopics gives the captions under one main topic counted from 1. Find looks up one main
 * topic. IsSingleItem tells whether a main topic has exactly one sub-topic, and
 * LongestSubTopicList gives the largest sub-topic count a subject needs. Subjects, grades and
 * topics out of range give empty lists, null or false.
 */
#include "core/topics/TopicTables.h"

#include "CoreTest.h"

#include <QtTest>

using coretest::Q;
using tavik::TopicSet;
using tavik::TopicTables;

namespace {

// Captions as QStrings in table order. Defaults to the former set, which most tests here use.
QStringList MainCaptions(int subject, int gradeOrField, TopicSet set = TopicSet::Former)
{
    QStringList out;
    for (const auto &topic : TopicTables::MainTopics(subject, gradeOrField, set))
        out << Q(topic.caption);
    return out;
}

// The topic is 1-based, as in IsSingleItem, while the list from MainCaptions is 0-based, so
// currentTopics reads it with value(topic - 1).
QStringList SubCaptions(int subject, int gradeOrField, int topic, TopicSet set = TopicSet::Former)
{
    QStringList out;
    for (auto caption : TopicTables::SubTopics(subject, gradeOrField, topic, set))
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
    void currentTopics_data();
    void currentTopics();
    void currentSingleItems_data();
    void currentSingleItems();
    void radiosNeeded_data();
    void radiosNeeded();
};

void TestTopicTables::mainTopicCount_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("last");
    // Subjects run 1 to 5. For social studies (4), the grade column picks geography, history or
    // civics.
    QTest::newRow("japanese 3rd") << 1 << 2 << 4 << "その他";
    QTest::newRow("maths 1st has その他") << 2 << 0 << 4 << "その他";
    QTest::newRow("maths 2nd") << 2 << 1 << 3 << "数量関係";
    QTest::newRow("maths 3rd") << 2 << 2 << 3 << "数量関係";
    // Science main captions start with a field such as 2分野 before the topic name.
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
    // The digit 2 is plain ASCII inside the caption.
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
    // value() gives an empty string for a missing index, so a short list fails the compare instead
    // of crashing.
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
    // Topic numbers are 1-based, so topic 4 is the last maths first-year topic, その他.
    QTest::newRow("maths 1st その他") << 2 << 0 << 4 << true;
    QTest::newRow("maths 3rd 関数") << 2 << 2 << 3 << true;
    QTest::newRow("science 3rd 科学技術") << 3 << 2 << 3 << true;
    QTest::newRow("geography 世界と比べて") << 4 << 0 << 3 << true;
    QTest::newRow("history その他 has two") << 4 << 1 << 2 << false;
    QTest::newRow("civics 現代社会") << 4 << 2 << 1 << true;
    // Topic 4 is past the three main topics of maths second year, and it reads as not single
    // rather than failing.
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
    // The English grammar lists differ by grade. 過去形 sits at index 9 in the first year and at
    // index 0 in the second.
    QCOMPARE(SubCaptions(5, 0, 1).size(), 11);
    QCOMPARE(SubCaptions(5, 1, 1).size(), 11);
    QCOMPARE(SubCaptions(5, 2, 1).size(), 8);
    QCOMPARE(SubCaptions(5, 0, 1).indexOf("過去形"), 9);
    QCOMPARE(SubCaptions(5, 1, 1).indexOf("過去形"), 0);
    // Main captions carry the field prefix and sub captions do not, so the same topic appears
    // under two spellings.
    QCOMPARE(MainCaptions(3, 2).first(), QString("1分野 運動の規則性"));
    QCOMPARE(SubCaptions(3, 2, 1).first(), QString("運動の規則性"));
    // The space after the field prefix is ASCII.
    QCOMPARE(MainCaptions(3, 0).first().at(3), QChar(' '));
    // Sub captions are 0-based in the list, so index 1 is the second entry under history topic 1.
    QCOMPARE(SubCaptions(4, 1, 1).value(1), QString("中世の日本"));
}

void TestTopicTables::outOfRange()
{
    // Subjects 0 and 6 are out of range, as are grades -1 and 3.
    QVERIFY(TopicTables::MainTopics(0, 0).empty());
    QVERIFY(TopicTables::MainTopics(6, 0).empty());
    QVERIFY(TopicTables::MainTopics(2, -1).empty());
    QVERIFY(TopicTables::MainTopics(2, 3).empty());
    // Topic 0 is outside the 1-based range. Science third year has six topics, so 7 is out of
    // range too.
    QVERIFY(TopicTables::Find(1, 0, 0) == nullptr);
    QVERIFY(TopicTables::Find(3, 2, 7) == nullptr);
    // Maths second year has only three main topics.
    QVERIFY(TopicTables::SubTopics(2, 1, 4).empty());
}

// Today's tables: per subject and grade (social studies: field) the number
// of main topics, and one main topic with every sub-topic, in order.
void TestTopicTables::currentTopics_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("topicCount");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("subTopics");
    // In grade 2, 国語 has seven current topics, and the second is 情報の扱い方 with two sub-topics.
    QTest::newRow("国語 情報の扱い方, any grade")
        << 1 << 2 << 7 << 2 << "情報の扱い方" << QStringList{"情報と情報との関係", "情報の整理"};
    QTest::newRow("国語 話すこと・聞くこと") << 1 << 0 << 7 << 4 << "話すこと・聞くこと"
                                             << QStringList{"話すこと", "聞くこと", "話し合うこと"};
    QTest::newRow("国語 その他") << 1 << 1 << 7 << 7 << "その他" << QStringList{"学習について"};
    // Current maths has five main topics in each grade tested, where the former first year had
    // four.
    QTest::newRow("数学 1年 データの活用")
        << 2 << 0 << 5 << 4 << "データの活用"
        << QStringList{"データの分布", "不確定な事象の起こりやすさ"};
    QTest::newRow("数学 1年 その他")
        << 2 << 0 << 5 << 5 << "その他" << QStringList{"小学校の復習", "学習について"};
    QTest::newRow("数学 2年 データの活用")
        << 2 << 1 << 5 << 4 << "データの活用" << QStringList{"データの分布と箱ひげ図", "確率"};
    QTest::newRow("数学 3年 図形") << 2 << 2 << 5 << 2 << "図形"
                                   << QStringList{"相似な図形", "円周角と中心角", "三平方の定理"};
    QTest::newRow("数学 3年 関数") << 2 << 2 << 5 << 3 << "関数" << QStringList{"関数y=ax2"};
    // Current science has four topics in the first year and six in the third.
    QTest::newRow("理科 1年 大地")
        << 3 << 0 << 4 << 4 << "2分野 大地の成り立ちと変化"
        << QStringList{"身近な地形や地層・岩石の観察", "地層の重なりと過去の様子", "火山と地震",
                       "自然の恵みと火山災害・地震災害"};
    QTest::newRow("理科 2年 生物")
        << 3 << 1 << 4 << 3 << "2分野 生物の体のつくりと働き"
        << QStringList{"生物と細胞", "植物の体のつくりと働き", "動物の体のつくりと働き"};
    QTest::newRow("理科 3年 イオン") << 3 << 2 << 6 << 2 << "1分野 化学変化とイオン"
                                     << QStringList{"水溶液とイオン", "化学変化と電池"};
    QTest::newRow("理科 3年 自然と人間")
        << 3 << 2 << 6 << 6 << "2分野 自然と人間"
        << QStringList{"生物と環境", "自然環境の保全と科学技術の利用"};
    // Social studies rows pass the field, 0 to 2, in the grade column.
    QTest::newRow("社会 地理") << 4 << 0 << 4 << 3 << "日本の様々な地域"
                               << QStringList{"地域調査の手法", "日本の地域的特色と地域区分",
                                              "日本の諸地域", "地域の在り方"};
    QTest::newRow("社会 歴史") << 4 << 1 << 4 << 3 << "近現代の日本と世界"
                               << QStringList{"近代の日本と世界", "現代の日本と世界"};
    QTest::newRow("社会 公民") << 4 << 2 << 5 << 4 << "私たちと国際社会の諸課題"
                               << QStringList{"世界平和と人類の福祉の増大",
                                              "よりよい社会を目指して"};
    // The current first-year grammar list has 11 entries, the same number as the former one.
    QTest::newRow("英語 1年 文法事項")
        << 5 << 0 << 4 << 1 << "文法事項"
        << QStringList{"be動詞",     "一般動詞", "助動詞（can）",    "疑問詞",
                       "複数形",     "命令文",   "三人称単数現在形", "代名詞",
                       "現在進行形", "過去形",   "過去進行形"};
    QTest::newRow("英語 2年 文法事項")
        << 5 << 1 << 4 << 1 << "文法事項"
        << QStringList{"未来表現", "助動詞",
                       "接続詞",   QString::fromUtf16(u"There is \uFF5E\uFF0E\u306E\u6587"),
                       "不定詞",   "動名詞",
                       "文型",     "比較",
                       "受動態",   "注意すべき表現"};
    QTest::newRow("英語 3年 文法事項")
        << 5 << 2 << 4 << 1 << "文法事項"
        << QStringList{"現在完了形", "現在完了進行形", "不定詞",
                       "原形不定詞", "間接疑問文",     "分詞の形容詞（的）用法",
                       "関係代名詞", "仮定法",         "文型を作る動詞"};
    QTest::newRow("英語 五つの領域, any grade")
        << 5 << 2 << 4 << 2 << "五つの領域"
        << QStringList{"聞くこと", "読むこと", "話すこと［やり取り］", "話すこと［発表］",
                       "書くこと"};
}

void TestTopicTables::currentTopics()
{
    QFETCH(int, subject);
    QFETCH(int, grade);
    QFETCH(int, topicCount);
    QFETCH(int, topic);
    QFETCH(QString, caption);
    QFETCH(QStringList, subTopics);
    // Checks the count and the caption through the 0-based main list, then the full sub-topic list
    // through the 1-based topic.
    QCOMPARE(MainCaptions(subject, grade, TopicSet::Current).size(), topicCount);
    QCOMPARE(MainCaptions(subject, grade, TopicSet::Current).value(topic - 1), caption);
    QCOMPARE(SubCaptions(subject, grade, topic, TopicSet::Current), subTopics);
}

void TestTopicTables::currentSingleItems_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("topic");
    QTest::addColumn<bool>("single");
    QTest::newRow("国語 その他") << 1 << 2 << 7 << true;
    QTest::newRow("国語 書くこと") << 1 << 0 << 5 << false;
    QTest::newRow("数学 1年 関数") << 2 << 0 << 3 << true;
    QTest::newRow("数学 1年 その他 has two") << 2 << 0 << 5 << false;
    QTest::newRow("数学 2年 その他") << 2 << 1 << 5 << true;
    QTest::newRow("数学 3年 データの活用") << 2 << 2 << 4 << true;
    QTest::newRow("理科 3年 科学技術 has two") << 3 << 2 << 3 << false;
    QTest::newRow("社会 地理 その他") << 4 << 0 << 4 << true;
    QTest::newRow("社会 歴史 その他 has two") << 4 << 1 << 4 << false;
    QTest::newRow("社会 公民 その他") << 4 << 2 << 5 << true;
    QTest::newRow("英語 学習について has two") << 5 << 0 << 3 << false;
    // The former tables stay as they were beside them.
    QTest::newRow("former 社会 公民 1 is single") << 4 << 2 << 1 << true;
}

void TestTopicTables::currentSingleItems()
{
    QFETCH(int, subject);
    QFETCH(int, grade);
    QFETCH(int, topic);
    QFETCH(bool, single);
    // The set comes from the row name: tags starting with former read the former tables, and every
    // other row reads the current ones.
    const TopicSet set = QByteArray(QTest::currentDataTag()).startsWith("former")
                             ? TopicSet::Former
                             : TopicSet::Current;
    QCOMPARE(TopicTables::IsSingleItem(subject, grade, topic, set), single);
}

// How many sub-topic radios each panel must be able to show.
void TestTopicTables::radiosNeeded_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("former");
    QTest::addColumn<int>("current");
    // Each row gives, for each set, the longest sub-topic list over every grade or field of the
    // subject.
    QTest::newRow("国語") << 1 << 5 << 4;
    QTest::newRow("数学") << 2 << 6 << 3;
    QTest::newRow("理科") << 3 << 3 << 4;
    QTest::newRow("社会") << 4 << 4 << 4;
    QTest::newRow("英語") << 5 << 11 << 11;
}

void TestTopicTables::radiosNeeded()
{
    QFETCH(int, subject);
    QFETCH(int, former);
    QFETCH(int, current);
    // Former and current are asked separately, and the counts differ for 国語, 数学 and 理科.
    QCOMPARE(TopicTables::LongestSubTopicList(subject, TopicSet::Former), former);
    QCOMPARE(TopicTables::LongestSubTopicList(subject, TopicSet::Current), current);
}

QTEST_GUILESS_MAIN(TestTopicTables)
#include "TestTopicTables.moc"
