// The spelling compiler reads the lint's dictionary. What it cannot read as
// the lint does must stop the build with the line that says why, never be
// read some other way.
#include "SpellingParser.h"

#include <QtTest>

using tavik::tools::SpellingParser;

namespace {

std::string Dictionary(const char *rule)
{
    return std::string("version: 1\nrules:\n") + rule;
}

} // namespace

class TestSpellingCompiler : public QObject
{
    Q_OBJECT

private slots:
    void readsRules_data();
    void readsRules();
    void refuses_data();
    void refuses();
};

void TestSpellingCompiler::readsRules_data()
{
    // Each rule is written as YAML with the same indentation the header expects, two spaces before
    // the dash and four before each key.
    QTest::addColumn<QString>("rule");
    // variant, house, not after, before, not before; one line per branch.
    QTest::addColumn<QStringList>("read");
    QTest::newRow("plain text") << "  - expected: 友達\n    pattern: 友だち\n"
                                << QStringList{"友だち|友達|||"};
    QTest::newRow("alternation")
        << "  - expected: 一人一人\n    pattern: /一人ひとり|ひとりひとり/\n"
        << QStringList{"一人ひとり|一人一人|||", "ひとりひとり|一人一人|||"};
    // The look-behind's class fills the not-after field with 囲活, and the look-ahead's class fills
    // the before field with かき.
    QTest::newRow("look-behind and look-ahead")
        << "  - expected: 気付\n    pattern: /(?<![囲活])気づ(?=[かき])/\n"
        << QStringList{"気づ|気付|囲活|かき|"};
    // Quoted values and a specs block are accepted, and a one-character negative look-ahead fills
    // only the last field, 会.
    QTest::newRow("negative look-ahead of one character, quoted, with examples")
        << "  - expected: \"子供\"\n    pattern: '/子ども(?!会)/'\n    specs:\n"
           "      - from: 子ども会\n        to: 子ども会\n"
        << QStringList{"子ども|子供|||会"};
}

void TestSpellingCompiler::readsRules()
{
    QFETCH(QString, rule);
    QFETCH(QStringList, read);
    SpellingParser parser("house.yml");
    QVERIFY(parser.Parse(Dictionary(rule.toStdString().c_str())));
    QStringList got;
    // Each parsed rule becomes one joined string in the parser's order, and the whole list is
    // compared, so an extra or missing branch fails the row.
    for (const auto &r : parser.Rules())
        got << QString::fromStdString(r.variant + '|' + r.house + '|' + r.notAfter + '|' +
                                      r.before + '|' + r.notBefore);
    QCOMPARE(got, read);
}

void TestSpellingCompiler::refuses_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("error");
    // Errors are matched by prefix only, so several pattern shapes share this one expected text.
    const QString understood = "house.yml:4: the program's folding understands";
    QTest::newRow("repetition") << "  - expected: 分か\n    pattern: /わ+か/\n" << understood;
    QTest::newRow("character class in the word") << "  - expected: 分か\n    pattern: /[わワ]か/\n"
                                                 << understood;
    QTest::newRow("two look-aheads") << "  - expected: 分か\n    pattern: /わか(?=[る])(?![ら])/\n"
                                     << understood;
    // The same look-ahead with two characters, 会議, is refused where one character was read.
    QTest::newRow("longer negative look-ahead")
        << "  - expected: 子供\n    pattern: /子ども(?!会議)/\n"
        << understood;
    QTest::newRow("flags") << "  - expected: 分か\n    pattern: /わか/u\n"
                           << "house.yml:4: a regular expression must end with '/'";
    QTest::newRow("capture in the replacement") << "  - expected: $1か\n    pattern: /(わ)か/\n"
                                                << "house.yml:4: expected must be plain";
    QTest::newRow("no pattern") << "  - expected: 分か\n"
                                << "house.yml:3: a rule needs both";
    QTest::newRow("unknown key") << "  - expected: 分か\n    patern: わか\n"
                                 << "house.yml:4: unknown or misplaced key patern";
}

void TestSpellingCompiler::refuses()
{
    QFETCH(QString, rule);
    QFETCH(QString, error);
    SpellingParser parser("house.yml");
    // Parse must fail and leave at least one error; only the first error is checked, and it
    // doubles as the failure message.
    QVERIFY(!parser.Parse(Dictionary(rule.toStdString().c_str())));
    QVERIFY(!parser.Errors().empty());
    QVERIFY2(QString::fromStdString(parser.Errors().front()).startsWith(error),
             parser.Errors().front().c_str());
}

QTEST_GUILESS_MAIN(TestSpellingCompiler)
#include "TestSpellingCompiler.moc"
