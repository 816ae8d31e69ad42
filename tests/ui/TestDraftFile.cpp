// The bytes of a drafts file: UTF-8 with a byte-order mark out; UTF-8 with
// or without the mark and Shift_JIS (CP932) in; bytes that are neither
// named by their line.
#include "windows/drafts/DraftFile.h"

#include <QStringEncoder>
#include <QtTest>

using tavik::DraftFile;

namespace {

QByteArray Cp932(const QString &text)
{
    QStringEncoder encoder("windows-31j");
    return encoder.encode(text);
}

} // namespace

class TestDraftFile : public QObject
{
    Q_OBJECT

private slots:
    void encodes();
    void decodes_data();
    void decodes();
};

void TestDraftFile::encodes()
{
    QCOMPARE(DraftFile::Encode(QStringLiteral("番号\r\n")),
             QByteArray("\xEF\xBB\xBF") + QStringLiteral("番号\r\n").toUtf8());
}

void TestDraftFile::decodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("errorLine");
    const QString text = QStringLiteral("番号,名前,所見\r\n1,髙橋①,「ソ」は表。\r\n");
    QTest::newRow("UTF-8 with the mark") << DraftFile::Encode(text) << text << 0;
    QTest::newRow("UTF-8 without") << text.toUtf8() << text << 0;
    // ソ and 表 end in the byte of a backslash, 髙 and ① are CP932's own.
    QTest::newRow("CP932") << Cp932(text) << text << 0;
    QTest::newRow("empty") << QByteArray() << QString() << 0;
    QTest::newRow("neither, on line 3") << QByteArray("a\nb\nc\xFF\xFE\nd\n") << QString() << 3;
    QTest::newRow("UTF-8 broken on line 2 after the mark") << QByteArray("\xEF\xBB\xBF"
                                                                         "a\n\x82\xA0\n")
                                                           << QString() << 2;
    QTest::newRow("CP932 cut in a character at the end")
        << Cp932(QStringLiteral("あ\nい")).chopped(1) << QString() << 2;
}

void TestDraftFile::decodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(int, errorLine);
    const DraftFile::Decoded decoded = DraftFile::Decode(bytes);
    QCOMPARE(decoded.errorLine, errorLine);
    QCOMPARE(decoded.text, text);
}

QTEST_GUILESS_MAIN(TestDraftFile)
#include "TestDraftFile.moc"
