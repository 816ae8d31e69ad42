/*
 * Tests the keyword search over remark texts. Fold maps the full-width forms of "!" to "~" onto
 * ASCII and lowers ASCII case. Split cuts the typed input at ASCII and ideographic spaces into
 * folded words in the house spelling. Keep narrows a MatchList to the entries whose text holds
 * every word, and Occurrences gives the ranges to highlight in one text. Keep and Occurrences both
 * take Split's words, so each test feeds the input through Split first.
 */
#include "core/KeywordFilter.h"

#include "CoreTest.h"

#include <QtTest>

using namespace tavik;
using coretest::U16;

namespace {

// Every entry shares one code, so only the texts decide what these tests keep.
constexpr std::u16string_view kCode = u"0000000000000000";

constexpr CatalogueEntry kCatalogue[] = {
    {u"一次関数 y=ax+b のグラフをかくことができました。", kCode},
    {u"英語で I have a dog. と自己紹介しました。", kCode},
    {u"ＡＬＴの先生と進んで会話しました。", kCode},
    {u"関数の表とグラフを結びつけて考えました。", kCode},
    {u"清掃活動に進んで取り組みました。", kCode},
};

// Recovers each kept entry's catalogue index by pointer difference, which relies on Entry
// returning a reference to the very element appended from kCatalogue.
QList<int> Kept(const MatchList &list)
{
    QList<int> indexes;
    for (int i = 0; i < list.Count(); ++i)
        indexes << static_cast<int>(&list.Entry(i) - kCatalogue);
    return indexes;
}

using Ranges = QList<QPair<int, int>>;

} // namespace

class TestKeywordFilter : public QObject
{
    Q_OBJECT

private slots:
    void fold_data();
    void fold();
    void split_data();
    void split();
    void keep_data();
    void keep();
    void occurrences_data();
    void occurrences();
};

void TestKeywordFilter::fold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("full-width letters, digits, symbols") << "ＡＢＣｘｙｚ０１９！＝～"
                                                         << "abcxyz019!=~";
    QTest::newRow("ASCII upper case") << "ALT Good"
                                      << "alt good";
    // Kana are left alone, so hiragana and katakana stay distinct; this is why ぐらふ finds no グラフ in
    // keep_data.
    QTest::newRow("kana, kanji and the ideographic space stay") << "グラフ　ぐらふ　関数"
                                                                << "グラフ　ぐらふ　関数";
    // Just outside the full-width block of "!" to "~".
    QTest::newRow("neighbours of the block stay") << "\uFF00\uFF5F｡"
                                                  << "\uFF00\uFF5F｡";
}

void TestKeywordFilter::fold()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(QString::fromStdU16String(KeywordFilter::Fold(U16(text))), folded);
}

void TestKeywordFilter::split_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("spaces only") << " 　  " << QStringList{};
    QTest::newRow("ASCII and ideographic spaces, runs of them")
        << "  関数　 グラフ　　表 " << QStringList{"関数", "グラフ", "表"};
    QTest::newRow("folded") << "Ｉ ＨＡＶＥ" << QStringList{"i", "have"};
    // ひとり alone stays as typed, because the house spelling changes it only as part of ひとりひとり.
    QTest::newRow("in the house spelling, word by word")
        << "わかる　友だち ひとり" << QStringList{"分かる", "友達", "ひとり"};
}

void TestKeywordFilter::split()
{
    QFETCH(QString, input);
    QFETCH(QStringList, words);
    QStringList got;
    for (const std::u16string &word : KeywordFilter::Split(U16(input)))
        got << QString::fromStdU16String(word);
    QCOMPARE(got, words);
}

void TestKeywordFilter::keep_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QList<int>>("kept");
    QTest::newRow("no words keep everything") << "" << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("one word, catalogue order") << "グラフ" << QList<int>{0, 3};
    // Entry 0 holds 関数 but not 表, so only entry 3 is kept.
    QTest::newRow("several words: every one must occur") << "関数　表" << QList<int>{3};
    QTest::newRow("order of the words does not matter") << "グラフ 関数" << QList<int>{0, 3};
    // The catalogue text is folded too: ｙ＝ａｘ becomes y=ax and is found in entry 0's "y=ax+b".
    QTest::newRow("full-width input finds ASCII text") << "ｙ＝ａｘ" << QList<int>{0};
    QTest::newRow("upper case input") << "I HAVE" << QList<int>{1};
    // The folding works in the other direction as well: alt is found in entry 2, whose text has
    // ＡＬＴ.
    QTest::newRow("ASCII input finds full-width text") << "alt" << QList<int>{2};
    QTest::newRow("hiragana does not find katakana") << "ぐらふ" << QList<int>{};
    QTest::newRow("no remark has both") << "グラフ 清掃" << QList<int>{};
}

void TestKeywordFilter::keep()
{
    QFETCH(QString, input);
    QFETCH(QList<int>, kept);
    MatchList list;
    for (const CatalogueEntry &entry : kCatalogue)
        list.Append(entry);
    KeywordFilter::Keep(list, KeywordFilter::Split(U16(input)));
    QCOMPARE(Kept(list), kept);
}

void TestKeywordFilter::occurrences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("input");
    QTest::addColumn<Ranges>("ranges");
    QTest::newRow("no words") << "関数とグラフ"
                              << "" << Ranges{};
    // Each range is a start and a length in UTF-16 units of the unfolded text: ＡＬＴ at 0, alt at 4
    // and Alt at 8, each three long.
    QTest::newRow("every occurrence, folded") << "ＡＬＴとaltとAlt"
                                              << "ALT" << Ranges{{0, 3}, {4, 3}, {8, 3}};
    // Ranges come out in text order whatever the order of the words: グラフ at 0, 関数 at 4 and 7, and
    // グラフ again at 10.
    QTest::newRow("two words, in text order")
        << "グラフと関数と関数のグラフ"
        << "関数 グラフ" << Ranges{{0, 3}, {4, 2}, {7, 2}, {10, 3}};
    // ○○ matches at 0 and again at 1; the two matches overlap and are joined into one range of
    // three.
    QTest::newRow("overlapping occurrences joined") << "○○○さん"
                                                    << "○○" << Ranges{{0, 3}};
    // ab at 1 and bc at 2 overlap, so they are joined into the single range {1, 3}.
    QTest::newRow("overlapping words joined") << "xabcx"
                                              << "ab bc" << Ranges{{1, 3}};
    QTest::newRow("a word that does not occur") << "関数"
                                                << "グラフ" << Ranges{};
}

void TestKeywordFilter::occurrences()
{
    QFETCH(QString, text);
    QFETCH(QString, input);
    QFETCH(Ranges, ranges);
    Ranges got;
    for (const KeywordFilter::Range &range :
         KeywordFilter::Occurrences(U16(text), KeywordFilter::Split(U16(input))))
        got << QPair<int, int>(static_cast<int>(range.start), static_cast<int>(range.length));
    QCOMPARE(got, ranges);
}

QTEST_GUILESS_MAIN(TestKeywordFilter)
#include "TestKeywordFilter.moc"
