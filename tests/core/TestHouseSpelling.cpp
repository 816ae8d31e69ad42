// The house spelling as the keyword field folds by it: the words a teacher
// types in another form, the places where a rule must not apply, and that
// the folding reads every example of the lint's dictionary as the lint does.
#include "SpellingParser.h"
#include "core/HouseSpelling.h"

#include <QFile>
#include <QtTest>

using namespace tavik;

class TestHouseSpelling : public QObject
{
    Q_OBJECT

private slots:
    void fold_data();
    void fold();
    void agreesWithTheDictionaryExamples();
};

void TestHouseSpelling::fold_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("folded");
    QTest::newRow("わかる") << "わかる"
                            << "分かる";
    QTest::newRow("わかりやすい") << "わかりやすい"
                                  << "分かりやすい";
    QTest::newRow("友だち") << "友だち"
                            << "友達";
    QTest::newRow("身につける") << "身につける"
                                << "身に付ける";
    QTest::newRow("身についた") << "身についた"
                                << "身に付いた";
    QTest::newRow("さまざま") << "さまざま"
                              << "様々";
    QTest::newRow("ひとりひとり") << "ひとりひとり"
                                  << "一人一人";
    QTest::newRow("一人ひとり") << "一人ひとり"
                                << "一人一人";
    QTest::newRow("気づき") << "気づき"
                            << "気付き";
    QTest::newRow("出来る") << "出来る"
                            << "できる";
    QTest::newRow("子ども") << "子ども"
                            << "子供";
    QTest::newRow("two variants in one word") << "さまざまな友だち"
                                              << "様々な友達";
    QTest::newRow("house form stays") << "分かる"
                                      << "分かる";
    // Where a look-around forbids the rule.
    QTest::newRow("雰囲気づくり stays") << "雰囲気づくり"
                                        << "雰囲気づくり";
    QTest::newRow("子ども会 stays") << "子ども会"
                                    << "子ども会";
    QTest::newRow("出来事 stays") << "出来事"
                                  << "出来事";
    QTest::newRow("わかめ stays") << "わかめ"
                                  << "わかめ";
    // The word ends before the character that the rule needs after it.
    QTest::newRow("わか at the end stays") << "わか"
                                           << "わか";
    QTest::newRow("身につ at the end stays") << "身につ"
                                             << "身につ";
    QTest::newRow("empty") << ""
                           << "";
}

void TestHouseSpelling::fold()
{
    QFETCH(QString, typed);
    QFETCH(QString, folded);
    QCOMPARE(QString::fromStdU16String(HouseSpelling::Fold(typed.toStdU16String())), folded);
}

namespace {

tools::SpellingParser ParseDictionary()
{
    QFile file(QStringLiteral(TAVIK_SPELLING_FILE));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", TAVIK_SPELLING_FILE);
    tools::SpellingParser parser(TAVIK_SPELLING_FILE);
    const QByteArray content = file.readAll();
    if (!parser.Parse(std::string_view(content.constData(), std::size_t(content.size()))))
        qFatal("%s", parser.Errors().front().c_str());
    return parser;
}

QString FromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

// The lint checks its rules against these examples; the folding reads them
// the same way.
void TestHouseSpelling::agreesWithTheDictionaryExamples()
{
    const tools::SpellingParser parser = ParseDictionary();
    QVERIFY(!parser.Examples().empty());
    for (const tools::SpellingExample &example : parser.Examples()) {
        const QString from = FromUtf8(example.from);
        QCOMPARE(QString::fromStdU16String(HouseSpelling::Fold(from.toStdU16String())),
                 FromUtf8(example.to));
    }
}

QTEST_GUILESS_MAIN(TestHouseSpelling)
#include "TestHouseSpelling.moc"
