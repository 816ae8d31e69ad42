/*
 * Checks SubjectLookup, which holds five catalogues, one for each of subjects 1 to 5, and lists
 * the remarks whose codes start with a key. ComposeKey turns a subject, a grade and a topic choice
 * into a four-digit key plus the number of leading digits to compare. FindMatches lists one
 * subject's remarks sharing that prefix, FindGradeMatches lists a whole grade across subjects, and
 * both replace the list they are given. A remark carries a code for the former set and one for the
 * current set, and it is left out when its code in the chosen set is empty.
 */
#include "core/subject/SubjectLookup.h"

#include "CoreTest.h"

#include <QtTest>

using namespace tavik;
using coretest::Texts;

namespace {

// Interleaved, not sorted by code, with one text stored twice.
constexpr CatalogueEntry kMaths[] = {
    {u"a1101", u"1101"}, {u"b2202", u"2202"}, {u"c1102", u"1102"}, {u"d1201", u"1201"},
    {u"e2100", u"2101"}, {u"dup", u"2202"},   {u"f3101", u"3101"}, {u"dup", u"2202"},
};
// These codes lead with a field digit, not a grade, so grade searches take this catalogue whole.
constexpr CatalogueEntry kSocial[] = {
    {u"geo", u"1101"}, {u"his", u"2102"}, {u"civ", u"3304"}, {u"his2", u"2101"}, {u"geo2", u"1401"},
};
// Filler for the other subjects: one remark coded as first year, so it appears only in grade 0
// searches.
constexpr CatalogueEntry kOther[] = {{u"x", u"1101"}};

// Science in both sets: photosynthesis moved from the first year to the
// second; one remark has a code in today's tables only, one in the former only.
constexpr CatalogueEntry kScience[] = {
    {u"leaf", u"1301", u"2302", kThinking, Target::Achieved},
    {u"cells", u"3402", u"2301", kKnowledge, Target::Striving},
    {u"now", u"", u"1404", kAttitude, Target::Achieved},
    {u"then", u"1302", u"", kKnowledge, Target::Achieved},
    {u"light", u"1101", u"1101", kKnowledge, Target::Striving},
};
constexpr CatalogueEntry kSocialBoth[] = {
    {u"geo", u"1101", u"1101", kKnowledge, Target::Achieved},
    {u"his now", u"", u"2301", kThinking, Target::Achieved},
    {u"civ then", u"3304", u"", kThinking, Target::Striving},
};

// Science and social studies carry two codes. The kOther remark gives only one, so it is absent
// from current-set searches.
SubjectLookup SetFixture()
{
    return SubjectLookup({Catalogue(kOther), Catalogue(kOther), Catalogue(kScience),
                          Catalogue(kSocialBoth), Catalogue(kOther)});
}

// Subject n uses the n-th catalogue, so 2 is kMaths and 4 is kSocial. Subjects 0 and 6 have none.
SubjectLookup Fixture()
{
    return SubjectLookup({Catalogue(kOther), Catalogue(kMaths), Catalogue(kOther),
                          Catalogue(kSocial), Catalogue(kOther)});
}

} // namespace

class TestSubjectLookup : public QObject
{
    Q_OBJECT

private slots:
    void composeKey_data();
    void composeKey();
    void findMatches_data();
    void findMatches();
    void matchListIsRebuiltNotAmended();
    void socialStudiesIgnoresTheGrade();
    void findGradeMatches_data();
    void findGradeMatches();
    void findMatchesInSet_data();
    void findMatchesInSet();
    void gradeSearchInSet_data();
    void gradeSearchInSet();
};

void TestSubjectLookup::composeKey_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("sub");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("length");
    // The digits are grade+1, then the topic, then sub+1 as two digits. The length counts how many
    // of them matter: 1 for topic 0, 2 for a topic with no sub, 4 with a sub.
    QTest::newRow("2nd year prompt") << 2 << 1 << -1 << 0 << -1 << "2000" << 1;
    QTest::newRow("2nd year topic 3") << 2 << 1 << -1 << 3 << -1 << "2300" << 2;
    QTest::newRow("2nd year topic 3 radio 4") << 2 << 1 << -1 << 3 << 3 << "2304" << 4;
    QTest::newRow("english 1st radio 11") << 5 << 0 << -1 << 1 << 10 << "1111" << 4;
    // Topic 0 stops at the grade digit, so the sub choice 2 never reaches the key.
    QTest::newRow("japanese prompt ignores sub") << 1 << 2 << -1 << 0 << 2 << "3000" << 1;
    // Social studies puts field+1 first and ignores the grade. With no field, the key is all zero
    // and no digit is compared.
    QTest::newRow("social no field") << 4 << 0 << -1 << 0 << -1 << "0000" << 0;
    // Topic -1 gives length 0 even though the field digit is written, so everything in the subject
    // matches.
    QTest::newRow("social empty list") << 4 << 2 << 1 << -1 << -1 << "2000" << 0;
    // Sub 1 still writes 02 into the key, but length 0 leaves it unused.
    QTest::newRow("social empty list with sub") << 4 << 0 << 1 << -1 << 1 << "2002" << 0;
    QTest::newRow("social prompt") << 4 << 0 << 1 << 0 << -1 << "2000" << 1;
    QTest::newRow("social topic") << 4 << 0 << 1 << 1 << -1 << "2100" << 2;
    QTest::newRow("social sub-topic 中世") << 4 << 0 << 1 << 1 << 1 << "2102" << 4;
    // Same as the row above but with grade 2 instead of 0, and the key does not change.
    QTest::newRow("social grade ignored") << 4 << 2 << 1 << 1 << 1 << "2102" << 4;
}

void TestSubjectLookup::composeKey()
{
    QFETCH(int, subject);
    QFETCH(int, grade);
    QFETCH(int, field);
    QFETCH(int, topic);
    QFETCH(int, sub);
    QFETCH(QString, key);
    QFETCH(int, length);
    const LookupKey k = SubjectLookup::ComposeKey(subject, grade, {field, topic, sub});
    QCOMPARE(QString::fromStdString(k.key), key);
    QCOMPARE(k.length, length);
}

void TestSubjectLookup::findMatches_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("expected");
    // Length 1 compares only the leading 1, so a1101, c1102 and d1201 match, listed in catalogue
    // order rather than by code.
    QTest::newRow("grade prefix keeps catalogue order")
        << 2 << "1000" << 1 << QStringList{"a1101", "c1102", "d1201"};
    QTest::newRow("topic prefix") << 2 << "1100" << 2 << QStringList{"a1101", "c1102"};
    QTest::newRow("exact sub-topic") << 2 << "1102" << 4 << QStringList{"c1102"};
    // Duplicates are kept, so both dup entries with 2202 appear after b2202.
    QTest::newRow("duplicate text listed twice")
        << 2 << "2202" << 4 << QStringList{"b2202", "dup", "dup"};
    QTest::newRow("key matching nothing") << 2 << "2300" << 2 << QStringList{};
    // Length 0 compares nothing, so every social remark is listed.
    QTest::newRow("length 0 matches all social")
        << 4 << "0000" << 0 << QStringList{"geo", "his", "civ", "his2", "geo2"};
    QTest::newRow("field prefix") << 4 << "2000" << 1 << QStringList{"his", "his2"};
    QTest::newRow("subject 0 is empty") << 0 << "1000" << 1 << QStringList{};
    QTest::newRow("subject 6 is empty") << 6 << "1000" << 0 << QStringList{};
    // A key with fewer characters than the length matches nothing, rather than being compared on a
    // shorter prefix.
    QTest::newRow("key shorter than length") << 2 << "11" << 4 << QStringList{};
}

void TestSubjectLookup::findMatches()
{
    QFETCH(int, subject);
    QFETCH(QString, key);
    QFETCH(int, length);
    QFETCH(QStringList, expected);
    MatchList matches;
    Fixture().FindMatches(subject, {key.toStdString(), length}, matches);
    QCOMPARE(Texts(matches), expected);
    QCOMPARE(matches.Count(), expected.size());
}

void TestSubjectLookup::matchListIsRebuiltNotAmended()
{
    MatchList matches;
    const SubjectLookup lookup = Fixture();
    // The first call fills three entries. The second must drop them and hold only f3101, and
    // subject 0 must empty the list rather than leave it untouched.
    lookup.FindMatches(2, {"1000", 1}, matches);
    QCOMPARE(matches.Count(), 3);
    lookup.FindMatches(2, {"3101", 4}, matches);
    QCOMPARE(Texts(matches), QStringList{"f3101"});
    lookup.FindMatches(0, {"3101", 4}, matches);
    QCOMPARE(matches.Count(), 0);
}

void TestSubjectLookup::socialStudiesIgnoresTheGrade()
{
    const SubjectLookup lookup = Fixture();
    QStringList previous;
    for (int grade = 0; grade < 3; ++grade) {
        MatchList matches;
        // Field 1, topic 1 and sub 1 give key 2102 with length 4 for every grade, and that matches
        // only his.
        lookup.FindMatches(4, SubjectLookup::ComposeKey(4, grade, {1, 1, 1}), matches);
        if (grade > 0)
            QCOMPARE(Texts(matches), previous);
        previous = Texts(matches);
    }
    QCOMPARE(previous, QStringList{"his"});
}

void TestSubjectLookup::findGradeMatches_data()
{
    QTest::addColumn<int>("grade");
    QTest::addColumn<QStringList>("expected");
    const QStringList social{"geo", "his", "civ", "his2", "geo2"};
    // Grade 0 keeps subject order 1 to 5. The x remark, coded 1101, shows for subjects 1, 3 and 5,
    // and social studies comes whole.
    QTest::newRow("1st year, subject order, social studies whole")
        << 0 << QStringList{"x", "a1101", "c1102", "d1201", "x"} + social + QStringList{"x"};
    // The second year gives the maths remarks whose code starts with 2 (e2100 is coded 2101), then
    // social studies. The x remark is first year only.
    QTest::newRow("2nd year") << 1 << QStringList{"b2202", "e2100", "dup", "dup"} + social;
    // -1 skips the grade test and lists each catalogue entire, in subject order.
    QTest::newRow("no grade takes every grade")
        << -1
        << QStringList{"x",     "a1101", "b2202", "c1102", "d1201",
                       "e2100", "dup",   "f3101", "dup",   "x"} +
               social + QStringList{"x"};
}

void TestSubjectLookup::findGradeMatches()
{
    QFETCH(int, grade);
    QFETCH(QStringList, expected);
    MatchList m;
    // A list from before is replaced, not added to.
    Fixture().FindMatches(2, {"3101", 4}, m);
    Fixture().FindGradeMatches(grade, m);
    QCOMPARE(Texts(m), expected);
}

// The same key scheme in both sets; a remark without a code in the set is
// never listed, not even where the comparison length is 0.
void TestSubjectLookup::findMatchesInSet_data()
{
    QTest::addColumn<bool>("current");
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("sub"); // 1-based, 0 for none
    QTest::addColumn<QStringList>("expected");
    // Former codes are the first of the two. leaf 1301, then 1302 and light 1101 share the
    // first-year digit.
    QTest::newRow("former 1st year")
        << false << 3 << 0 << -1 << 0 << 0 << QStringList{"leaf", "then", "light"};
    QTest::newRow("today's 1st year")
        << true << 3 << 0 << -1 << 0 << 0 << QStringList{"now", "light"};
    // ComposeKey gives key 2300 with length 2, which matches the current codes 2302 of leaf and
    // 2301 of cells.
    QTest::newRow("today's 2nd year topic 3")
        << true << 3 << 1 << -1 << 3 << 0 << QStringList{"leaf", "cells"};
    // Sub 2 becomes index 1, giving key 2302 with length 4, so only leaf remains.
    QTest::newRow("today's 2nd year 植物") << true << 3 << 1 << -1 << 3 << 2 << QStringList{"leaf"};
    // No former science code starts with 2.
    QTest::newRow("former 2nd year lists none") << false << 3 << 1 << -1 << 0 << 0 << QStringList{};
    // Grade 2 has no effect on a social studies key, and only his now lacks a former code.
    QTest::newRow("former social studies, no field")
        << false << 4 << 2 << -1 << 0 << 0 << QStringList{"geo", "civ then"};
    QTest::newRow("today's social studies, no field")
        << true << 4 << 2 << -1 << 0 << 0 << QStringList{"geo", "his now"};
    // Field 1 and topic 3 give key 2300 with length 2, which matches his now's 2301.
    QTest::newRow("today's 歴史 3") << true << 4 << 0 << 1 << 3 << 0 << QStringList{"his now"};
}

void TestSubjectLookup::findMatchesInSet()
{
    QFETCH(bool, current);
    QFETCH(int, subject);
    QFETCH(int, grade);
    QFETCH(int, field);
    QFETCH(int, topic);
    QFETCH(int, sub);
    QFETCH(QStringList, expected);
    MatchList m;
    // Sub is 1-based in the data, so the row value 0 becomes -1, meaning no sub-topic.
    SetFixture().FindMatches(subject,
                             SubjectLookup::ComposeKey(subject, grade, {field, topic, sub - 1}), m,
                             current ? TopicSet::Current : TopicSet::Former);
    QCOMPARE(Texts(m), expected);
}

// The keyword field with nothing chosen searches the grade in the set in use;
// remarks without a code in it (here "x") stay out.
void TestSubjectLookup::gradeSearchInSet_data()
{
    QTest::addColumn<bool>("current");
    QTest::addColumn<int>("grade");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("former 1st year")
        << false << 0 << QStringList{"x", "x", "leaf", "then", "light", "geo", "civ then", "x"};
    QTest::newRow("today's 1st year") << true << 0 << QStringList{"now", "light", "geo", "his now"};
    QTest::newRow("today's 2nd year")
        << true << 1 << QStringList{"leaf", "cells", "geo", "his now"};
    // Science comes in catalogue order without then, which has no current code.
    QTest::newRow("today's, every grade")
        << true << -1 << QStringList{"leaf", "cells", "now", "light", "geo", "his now"};
}

void TestSubjectLookup::gradeSearchInSet()
{
    QFETCH(bool, current);
    QFETCH(int, grade);
    QFETCH(QStringList, expected);
    MatchList m;
    SetFixture().FindGradeMatches(grade, m, current ? TopicSet::Current : TopicSet::Former);
    QCOMPARE(Texts(m), expected);
}

QTEST_GUILESS_MAIN(TestSubjectLookup)
#include "TestSubjectLookup.moc"
