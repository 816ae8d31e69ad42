/*
 * Tests the catalogue parser directly and the catalogue compiler as a separate program. Each
 * parser test builds a CatalogueParser from a kind, a subject number and a file name, then passes
 * a whole file's text to Parse. It then checks the returned flag, Errors() and Entries(). Every
 * expected message begins with that file name and a line number. The compiler tests write seven
 * TSV files into a temporary directory and run TAVIK_COMPILER with the output path first. They
 * then check its exit code, its standard error and the source it writes, and one of them also
 * compiles that source with TAVIK_CXX.
 */
#include "CatalogueParser.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using tavik::tools::CatalogueParser;

namespace {

// A subject line with CODE and the text; no CURRENT, 観点 知, 対象 成.
QByteArray Line(const QByteArray &code, const QByteArray &text)
{
    // With empty text, for example Line("2202", ""), the result is "2202\t-\t知\t成\t", so bytes
    // appended afterwards become the fifth column, TEXT.
    return code + "\t-\t知\t成\t" + text;
}

} // namespace

// Each slot named X_data declares columns and rows, and Qt Test runs slot X once per row, where
// QFETCH reads that row's values.
class TestCatalogueCompiler : public QObject
{
    Q_OBJECT

private slots:
    void acceptsGoodLines();
    void subjectErrors_data();
    void subjectErrors();
    void columnErrors_data();
    void columnErrors();
    void columnsAccepted_data();
    void columnsAccepted();
    void flagErrors_data();
    void flagErrors();
    void reachableFlagsPass_data();
    void reachableFlagsPass();
    void everyFaultIsReported();
    void questionMarksCompile();
    void compilerStopsOnABadFile();
    void compilerWritesTables();

private:
    // Writes the seven catalogue files the compiler is given; only the mathematics file varies,
    // and false means a file failed to open or was written short.
    static bool WriteFiles(const QTemporaryDir &dir, const QByteArray &badSugaku);
};

void TestCatalogueCompiler::acceptsGoodLines()
{
    // The file name given here becomes the "sugaku.tsv:N:" prefix of any message.
    CatalogueParser parser(CatalogueParser::Kind::Subject, 2, "sugaku.tsv");
    // The input mixes a byte-order mark, a comment, a blank line, a CRLF ending, quotes, a
    // backslash, "-" in either code column and no final newline; all of these must be accepted.
    const bool ok = parser.Parse("\xEF\xBB\xBF# 2年 図形\n\n"
                                 "2202\t2202\t知思\t成\t○○は合同条件を正しく使えます。\r\n"
                                 "1401\t-\t態\t課\t\"引用\"と\\記号。\n"
                                 "-\t2401\t思\t成\t箱ひげ図から分布を比べました。\n"
                                 "3301\t3301\t知\t成\t関数y=ax2の変化の割合を求めました。");
    QVERIFY2(ok, parser.Errors().empty() ? "" : parser.Errors().front().c_str());
    QCOMPARE(parser.Entries().size(), std::size_t(4));
    const auto &first = parser.Entries()[0];
    QCOMPARE(first.line, 3);
    QCOMPARE(first.code, std::string("2202"));
    QCOMPARE(first.current, std::string("2202"));
    QCOMPARE(QString::fromStdString(first.aspects), QString("知思"));
    QCOMPARE(QString::fromStdString(first.target), QString("成"));
    // The exact comparison shows that the CRLF line keeps no trailing carriage return in its text.
    QCOMPARE(QString::fromStdString(first.text), QString("○○は合同条件を正しく使えます。"));
    // "-" leaves the code of that set empty.
    QCOMPARE(parser.Entries()[1].current, std::string());
    QCOMPARE(parser.Entries()[2].code, std::string());
    QCOMPARE(parser.Entries()[2].current, std::string("2401"));
    QCOMPARE(parser.Entries()[3].line, 6);
}

void TestCatalogueCompiler::subjectErrors_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("message");
    // Each row holds a subject number, one raw input and the single message Parse must report for
    // it.
    QTest::newRow("three digits")
        << 2 << Line("220", "テキスト。")
        << "sugaku.tsv:1: CODE: key code \"220\" is not four ASCII digits";
    QTest::newRow("letter") << 2 << Line("22a2", "テキスト。")
                            << "sugaku.tsv:1: CODE: key code \"22a2\" is not four ASCII digits";
    QTest::newRow("grade 4") << 2 << Line("4101", "テキスト。")
                             << "sugaku.tsv:1: CODE: key code \"4101\": the first digit is the "
                                "grade and must be 1, 2 or 3";
    // With subject 4 the first digit is checked as a field rather than a grade, unlike subject 2
    // in the row before.
    QTest::newRow("field 0") << 4 << Line("0101", "テキスト。")
                             << "sugaku.tsv:1: CODE: key code \"0101\": the first digit is the "
                                "field and must be 1, 2 or 3";
    QTest::newRow("no main topic 4 in the second year")
        << 2 << Line("2401", "テキスト。")
        << "sugaku.tsv:1: CODE: key code \"2401\": mathematics has no main topic 4 in the second "
           "year "
           "(it has 1 to 3)";
    QTest::newRow("main topic 0")
        << 1 << Line("1001", "テキスト。")
        << "sugaku.tsv:1: CODE: key code \"1001\": Japanese has no main topic 0 in the first year "
           "(it has 1 to 4)";
    QTest::newRow("sub-topic 00") << 5 << Line("3100", "テキスト。")
                                  << "sugaku.tsv:1: CODE: key code \"3100\": main topic 1 of "
                                     "English in the third year has no "
                                     "sub-topic 00 (it has 01 to 08)";
    QTest::newRow("sub-topic beyond the list") << 4 << Line("2203", "テキスト。")
                                               << "sugaku.tsv:1: CODE: key code \"2203\": main "
                                                  "topic 2 of social studies in the field 歴史 "
                                                  "has no sub-topic 03 (it has 01 to 02)";
    QTest::newRow("no tab") << 2 << QByteArray("2202 テキスト。")
                            << "sugaku.tsv:1: 1 column where a subject remark has five: CODE, "
                               "CURRENT, 観点, 対象, TEXT";
    QTest::newRow("empty text") << 2 << Line("2202", "") << "sugaku.tsv:1: empty text";
    QTest::newRow("second tab") << 2 << Line("2202", "テキ\tスト。")
                                << "sugaku.tsv:1: a tab inside the text";
    QTest::newRow("control character") << 2 << Line("2202", "テキ\x07スト。")
                                       << "sugaku.tsv:1: control character U+0007 inside the text";
    // The prefix "2202\t-\t知\t成\t" is 4+1+1+1+3+1+3+1 = 15 bytes, because 知 and 成 take three UTF-8
    // bytes each, so the bad lead byte is byte 16, counted from 1.
    QTest::newRow("invalid UTF-8") << 2 << Line("2202", "\xE3\x81テキスト。")
                                   << "sugaku.tsv:1: invalid UTF-8 at byte 16 of the line";
    // An overlong two-byte form is refused at the same offset as a truncated sequence.
    QTest::newRow("overlong UTF-8")
        << 2 << Line("2202", "\xC0\xAF") << "sugaku.tsv:1: invalid UTF-8 at byte 16 of the line";
    QTest::newRow("right-to-left override")
        << 2 << Line("2202", "テキ\u202Eスト。")
        << "sugaku.tsv:1: invisible format character U+202E inside the text";
    QTest::newRow("zero-width space")
        << 2 << Line("2202", "テキ\u200Bスト。")
        << "sugaku.tsv:1: invisible format character U+200B inside the text";
    QTest::newRow("zero-width joiner")
        << 2 << Line("2202", "テキ\u200Dスト。")
        << "sugaku.tsv:1: invisible format character U+200D inside the text";
    QTest::newRow("byte-order mark inside a line")
        << 2 << Line("2202", "テキスト。\uFEFF")
        << "sugaku.tsv:1: invisible format character U+FEFF inside the text";
    QTest::newRow("same text twice")
        << 2 << Line("2201", "同じ文です。\n# comment\n") + Line("2202", "同じ文です。")
        << "sugaku.tsv:3: the same text as line 1";
    // The limit counts characters, not bytes: 100000 copies of U+3042 are 300000 bytes, yet the
    // message reports 100000.
    QTest::newRow("a pasted paragraph")
        << 2 << Line("2202", "") + QString(100000, QChar(0x3042)).toUtf8()
        << "sugaku.tsv:1: a text of 100000 characters (at most 400)";
    // 401 characters is the smallest length refused, one past the limit of 400.
    QTest::newRow("one character too long")
        << 2 << Line("2202", "") + QString(401, QChar(0x3042)).toUtf8()
        << "sugaku.tsv:1: a text of 401 characters (at most 400)";
}

void TestCatalogueCompiler::subjectErrors()
{
    QFETCH(int, subject);
    QFETCH(QByteArray, line);
    QFETCH(QString, message);
    CatalogueParser parser(CatalogueParser::Kind::Subject, subject, "sugaku.tsv");
    // Entries may hold one remark because in the duplicate row the first line is valid and is
    // kept.
    QVERIFY(!parser.Parse(line.toStdString()));
    QCOMPARE(parser.Errors().size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(parser.Errors().front()), message);
    QVERIFY(parser.Entries().size() <= 1);
}

// The columns before the text: each refusal names its column.
void TestCatalogueCompiler::columnErrors_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("message");
    // %1 is filled with the number of tab-separated columns the line actually had.
    const QString columns =
        "rika.tsv:1: %1 columns where a subject remark has five: CODE, CURRENT, 観点, 対象, TEXT";
    QTest::newRow("four columns") << 3 << QByteArray("1101\t1101\t知\t光の文です。")
                                  << columns.arg(4);
    QTest::newRow("two columns, the former format")
        << 3 << QByteArray("1101\t光の文です。") << columns.arg(2);
    // At least one of the two codes must be something other than "-".
    QTest::newRow("no set")
        << 3 << QByteArray("-\t-\t知\t成\t光の文です。")
        << "rika.tsv:1: CODE and CURRENT are both \"-\", so neither set of topics lists the remark";
    QTest::newRow("CODE empty") << 3 << QByteArray("\t1101\t知\t成\t光の文です。")
                                << "rika.tsv:1: CODE: key code \"\" is not four ASCII digits";
    // CODE and CURRENT are checked against different topic tables. For subject 4, main topic 2 in
    // field 歴史, CODE allows sub-topics 01 to 02 (row "sub-topic beyond the list" above) while
    // CURRENT allows 01 to 03 (row below).
    QTest::newRow("CODE of today's tables only")
        << 3 << QByteArray("1404\t1404\t知\t成\t災害の文です。")
        << "rika.tsv:1: CODE: key code \"1404\": main topic 4 of science in the first year has "
           "no sub-topic 04 (it has 01 to 02)";
    QTest::newRow("CURRENT not digits") << 3 << QByteArray("1101\t11O1\t知\t成\t光の文です。")
                                        << "rika.tsv:1: CURRENT: key code \"11O1\" is not four "
                                           "ASCII digits";
    QTest::newRow("CURRENT grade 0")
        << 3 << QByteArray("1101\t0101\t知\t成\t光の文です。")
        << "rika.tsv:1: CURRENT: key code \"0101\": the first digit is the grade and must be 1, "
           "2 or 3";
    // Here CODE 1401 passes, while CURRENT is refused because its table gives the first year main
    // topics 1 to 5 only.
    QTest::newRow("CURRENT of the former tables only")
        << 2 << QByteArray("1401\t1601\t知\t成\t復習の文です。")
        << "rika.tsv:1: CURRENT: key code \"1601\": mathematics has no main topic 6 in the first "
           "year (it has 1 to 5)";
    QTest::newRow("CURRENT sub-topic beyond the list")
        << 4 << QByteArray("-\t2204\t知\t成\t近世の文です。")
        << "rika.tsv:1: CURRENT: key code \"2204\": main topic 2 of social studies in the field "
           "歴史 has no sub-topic 04 (it has 01 to 03)";
    // 観点 takes one to three distinct characters from 知, 思 and 態 in any order; the message quotes
    // the first character that breaks this rule.
    QTest::newRow("観点 empty") << 3 << QByteArray("1101\t-\t\t成\t光の文です。")
                                << "rika.tsv:1: 観点: empty; write one to three of 知, 思 and 態";
    QTest::newRow("観点 twice") << 3 << QByteArray("1101\t-\t知思知\t成\t光の文です。")
                                << "rika.tsv:1: 観点: \"知思知\": \"知\" more than once";
    QTest::newRow("観点 spelt out")
        << 3 << QByteArray("1101\t-\t知識\t成\t光の文です。")
        << "rika.tsv:1: 観点: \"知識\": \"識\" is none of 知, 思 and 態";
    QTest::newRow("観点 separated")
        << 3 << QByteArray("1101\t-\t知,思\t成\t光の文です。")
        << "rika.tsv:1: 観点: \"知,思\": \",\" is none of 知, 思 and 態";
    // 対象 must be exactly one of the two characters; an empty column is quoted as "".
    const QString target = "rika.tsv:1: 対象: \"%1\" is neither 成 (the student shows results) "
                           "nor 課 (has yet to reach the goal)";
    QTest::newRow("対象 empty") << 3 << QByteArray("1101\t-\t知\t\t光の文です。") << target.arg("");
    QTest::newRow("対象 both") << 3 << QByteArray("1101\t-\t知\t成課\t光の文です。")
                               << target.arg("成課");
    QTest::newRow("対象 another word")
        << 3 << QByteArray("1101\t-\t知\t可\t光の文です。") << target.arg("可");
}

void TestCatalogueCompiler::columnErrors()
{
    QFETCH(int, subject);
    QFETCH(QByteArray, line);
    QFETCH(QString, message);
    CatalogueParser parser(CatalogueParser::Kind::Subject, subject, "rika.tsv");
    QVERIFY(!parser.Parse(line.toStdString()));
    QCOMPARE(parser.Errors().size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(parser.Errors().front()), message);
    // Every row is a single line, so nothing is kept when it fails, which is stricter than the
    // check in subjectErrors.
    QVERIFY(parser.Entries().empty());
}

void TestCatalogueCompiler::columnsAccepted_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<QByteArray>("columns");
    // These rows hold only the four leading columns; columnsAccepted appends the text column.
    QTest::newRow("観点 in any order") << 3 << QByteArray("1101\t1101\t態思知\t課");
    QTest::newRow("only today's code") << 3 << QByteArray("-\t2302\t思\t成");
    QTest::newRow("English grade 1 radio 11") << 5 << QByteArray("-\t1111\t知\t成");
    QTest::newRow("social studies by field") << 4 << QByteArray("-\t3402\t態\t課");
}

void TestCatalogueCompiler::columnsAccepted()
{
    QFETCH(int, subject);
    QFETCH(QByteArray, columns);
    CatalogueParser parser(CatalogueParser::Kind::Subject, subject, "rika.tsv");
    QVERIFY2(parser.Parse((columns + "\t文です。").toStdString()),
             parser.Errors().empty() ? "" : parser.Errors().front().c_str());
}

void TestCatalogueCompiler::flagErrors_data()
{
    QTest::addColumn<bool>("overall");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("message");
    // A flag code must be exactly sixteen characters, each "0" or "1"; the rows below have
    // fifteen, seventeen, and a "2".
    const QString bad =
        "record.tsv:1: flag code \"%1\" is not sixteen characters of \"0\" and \"1\"";
    QTest::newRow("fifteen") << false << QByteArray("100000000000000\t記載である。")
                             << bad.arg("100000000000000");
    QTest::newRow("seventeen") << false << QByteArray("10000000000000000\t記載である。")
                               << bad.arg("10000000000000000");
    QTest::newRow("a 2") << false << QByteArray("1000000000000002\t記載である。")
                         << bad.arg("1000000000000002");
    // Text made only of spaces counts as empty.
    QTest::newRow("empty text") << false << QByteArray("1000000000000000\t   ")
                                << "record.tsv:1: empty text";
    QTest::newRow("record remark with no item")
        << false << QByteArray("0000000000000000\t記載である。")
        << "record.tsv:1: flag code \"0000000000000000\" sets no item, so no selection lists "
           "the remark";
    QTest::newRow("overall remark with qualities only")
        << true << QByteArray("# head\n0001111100000000\t総合の文です。")
        << "record.tsv:2: flag code \"0001111100000000\" sets none of the eleven radios "
           "(characters 1-3 and 9-16), so no selection lists the remark";
    QTest::newRow("same record text twice")
        << false
        << QByteArray("1000000000000000\t同じ記載である。\n0100000000000000\t同じ記載である。")
        << "record.tsv:2: the same text as line 1";
}

void TestCatalogueCompiler::flagErrors()
{
    QFETCH(bool, overall);
    QFETCH(QByteArray, line);
    QFETCH(QString, message);
    // Record and overall parsers are given subject 0.
    CatalogueParser parser(overall ? CatalogueParser::Kind::Overall : CatalogueParser::Kind::Record,
                           0, "record.tsv");
    QVERIFY(!parser.Parse(line.toStdString()));
    QCOMPARE(parser.Errors().size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(parser.Errors().front()), message);
}

void TestCatalogueCompiler::reachableFlagsPass_data()
{
    QTest::addColumn<bool>("overall");
    QTest::addColumn<QByteArray>("code");
    QTest::newRow("overall target 3") << true << QByteArray("0010000000000000");
    QTest::newRow("overall aspect 16") << true << QByteArray("0000000000000001");
    // Character 9 is one of the radios, so setting character 4 alongside it passes.
    QTest::newRow("overall aspect 9 with a quality") << true << QByteArray("0001000010000000");
    QTest::newRow("record last item") << false << QByteArray("0000000000000001");
}

void TestCatalogueCompiler::reachableFlagsPass()
{
    QFETCH(bool, overall);
    QFETCH(QByteArray, code);
    CatalogueParser parser(overall ? CatalogueParser::Kind::Overall : CatalogueParser::Kind::Record,
                           0, "flags.tsv");
    QVERIFY2(parser.Parse((code + "\t文です。").toStdString()),
             parser.Errors().empty() ? "" : parser.Errors().front().c_str());
}

void TestCatalogueCompiler::everyFaultIsReported()
{
    CatalogueParser parser(CatalogueParser::Kind::Overall, 0, "overall.tsv");
    QVERIFY(!parser.Parse("# head\n1000000000000000\tよい文です。\n10\tだめ。\n\n1111\tだめ。\n"));
    QCOMPARE(parser.Errors().size(), std::size_t(2));
    QVERIFY(parser.Errors()[0].starts_with("overall.tsv:3: "));
    QVERIFY(parser.Errors()[1].starts_with("overall.tsv:5: "));
}

bool TestCatalogueCompiler::WriteFiles(const QTemporaryDir &dir, const QByteArray &sugaku)
{
    const QList<QPair<QString, QByteArray>> files = {
        {"kokugo.tsv", "1101\t1101\t知\t成\t漢字の文です。\n"},
        {"sugaku.tsv", sugaku},
        {"rika.tsv", ""},
        {"shakai.tsv", "2102\t2202\t知\t成\t中世の文です。\n"},
        {"eigo.tsv", "2102\t2101\t知\t成\t未来形の文です。\n"},
        {"overall.tsv", "1000000000000000\t総合の文です。\n"},
        {"record.tsv", "0000000000000001\t記録の文である。\n"},
    };
    // An open failure or a short write stops the loop at once and returns false.
    for (const auto &[name, content] : files) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return false;
    }
    return true;
}

void TestCatalogueCompiler::compilerStopsOnABadFile()
{
    QTemporaryDir dir;
    QVERIFY(WriteFiles(dir, "2202\t2202\t知\t成\t合同の文です。\n"
                            "2401\t2401\t知\t成\t存在しない大項目。\n"));
    QProcess compiler;
    compiler.setWorkingDirectory(dir.path());
    // The output path is absolute, while the seven input names resolve against the working
    // directory set just above.
    compiler.start(TAVIK_COMPILER, {dir.filePath("out.cpp"), "kokugo.tsv", "sugaku.tsv", "rika.tsv",
                                    "shakai.tsv", "eigo.tsv", "overall.tsv", "record.tsv"});
    QVERIFY(compiler.waitForFinished());
    QCOMPARE(compiler.exitCode(), 1);
    QVERIFY(
        QString::fromUtf8(compiler.readAllStandardError())
            .startsWith("sugaku.tsv:2: CODE: key code \"2401\": mathematics has no main topic 4"));
    // A failed run leaves no output file, so a stale or partial table is never produced.
    QVERIFY(!QFile::exists(dir.filePath("out.cpp")));
}

void TestCatalogueCompiler::compilerWritesTables()
{
    QTemporaryDir dir;
    QVERIFY(WriteFiles(dir, "2202\t2202\t知思\t成\t合同の\"文\"です。\n"
                            "-\t2401\t態\t課\t箱ひげ図の文です。\n"));
    QProcess compiler;
    compiler.setWorkingDirectory(dir.path());
    compiler.start(TAVIK_COMPILER, {dir.filePath("out.cpp"), "kokugo.tsv", "sugaku.tsv", "rika.tsv",
                                    "shakai.tsv", "eigo.tsv", "overall.tsv", "record.tsv"});
    QVERIFY(compiler.waitForFinished());
    QCOMPARE(compiler.exitCode(), 0);
    QFile out(dir.filePath("out.cpp"));
    QVERIFY(out.open(QIODevice::ReadOnly));
    const QString source = QString::fromUtf8(out.readAll());
    // Each generated row holds the text (with quotes escaped), CODE, CURRENT, a number and a
    // Target. In the two subject rows, 知思 appears as 3 and 態 as 4, 成 as Target::Achieved and 課 as
    // Target::Striving.
    QVERIFY(source.contains(
        "{u\"合同の\\\"文\\\"です。\", u\"2202\", u\"2202\", 3, Target::Achieved}"));
    // No former code: an empty one, which no lookup of that set matches.
    QVERIFY(source.contains("{u\"箱ひげ図の文です。\", u\"\", u\"2401\", 4, Target::Striving}"));
    // An overall remark carries its flag code in the second field, an empty third field, 0 and
    // Target::None.
    QVERIFY(
        source.contains("{u\"総合の文です。\", u\"1000000000000000\", u\"\", 0, Target::None}"));
    // rika.tsv was written empty, so an empty catalogue is accepted and yields a size of zero.
    QVERIFY(source.contains("kSubject3Size = 0;"));
    QVERIFY(source.contains("kRecordSize = 1;"));
}

// Two question marks before '=' and the like would form a trigraph in the
// generated source; the tables must compile with warnings as errors whatever
// a teacher typed.
void TestCatalogueCompiler::questionMarksCompile()
{
    QTemporaryDir dir;
    QVERIFY(WriteFiles(
        dir,
        "2202\t-\t知\t成\t本当に\?\?-そう\?\?=思う\?\?/\?\"\?\?'\?\?(\?\?)\?\?!\?\?<\?\?>。\n"));
    QProcess compiler;
    compiler.setWorkingDirectory(dir.path());
    compiler.start(TAVIK_COMPILER, {dir.filePath("out.cpp"), "kokugo.tsv", "sugaku.tsv", "rika.tsv",
                                    "shakai.tsv", "eigo.tsv", "overall.tsv", "record.tsv"});
    QVERIFY(compiler.waitForFinished());
    QCOMPARE(compiler.exitCode(), 0);

    QProcess cxx;
    cxx.setProcessChannelMode(QProcess::MergedChannels);
    // -fsyntax-only checks the generated file without producing any object, and -I adds the source
    // directory to the include path.
    cxx.start(TAVIK_CXX, {"-std=c++20", "-Wall", "-Wextra", "-Wpedantic", "-Wtrigraphs", "-Werror",
                          "-fsyntax-only", "-I", TAVIK_SOURCE_DIR, dir.filePath("out.cpp")});
    // The wait is raised to 60 seconds, above Qt's default of 30, for a full compiler run.
    QVERIFY(cxx.waitForFinished(60000));
    // Merged channels put the C++ compiler's diagnostics into the failure message.
    QVERIFY2(cxx.exitCode() == 0, cxx.readAll().constData());
}

// The GUI-less main creates a QCoreApplication, and the moc include is needed because a Q_OBJECT
// class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestCatalogueCompiler)
#include "TestCatalogueCompiler.moc"
