/*
 * Checks how remarks are measured and labelled. Length counts the characters of a UTF-16 string,
 * and CornerText and Description build a short corner label and a longer description from a
 * length, a copied flag and a draft count.
 */
#include "core/RemarkNote.h"

#include <QtTest>

using namespace tavik;

class TestRemarkNote : public QObject
{
    Q_OBJECT

private slots:
    void length_data();
    void length();
    void texts_data();
    void texts();
};

void TestRemarkNote::length_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::newRow("empty") << "" << 0;
    // Counts characters, so each ○ counts as one and two of them give 2.
    QTest::newRow("name mark counts two") << "○○" << 2;
    QTest::newRow("kanji, kana, Latin, digits, punctuation") << "漢かナAb1、。!" << 9;
    // U+20BB7 takes two UTF-16 units.
    QTest::newRow("character outside the BMP counts one") << "\U00020BB7野家" << 3;
    // A high surrogate with no low half after it still counts as one character, not zero or two.
    QTest::newRow("lone half of a pair counts one") << QString(QChar(0xD842)) + "字" << 2;
}

void TestRemarkNote::length()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QCOMPARE(RemarkNote::Length(text.toStdU16String()), length);
}

void TestRemarkNote::texts_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("used");
    QTest::addColumn<int>("drafts");
    QTest::addColumn<QString>("corner");
    QTest::addColumn<QString>("description");
    // With a draft count of 0, the draft part is left out of both strings.
    QTest::newRow("not copied") << 86 << false << 0 << "86字"
                                << "86字";
    QTest::newRow("copied") << 86 << true << 0 << "コピー済み・86字"
                            << "86字、コピー済み";
    QTest::newRow("three digits") << 210 << false << 0 << "210字"
                                  << "210字";
    QTest::newRow("in two drafts") << 86 << false << 2 << "下書き2人・86字"
                                   << "86字、下書き2人";
    // The corner text puts the length last, joined by ・, and the description puts it first, joined
    // by 、. In both, copied comes before drafts.
    QTest::newRow("copied, in two drafts") << 86 << true << 2 << "コピー済み・下書き2人・86字"
                                           << "86字、コピー済み、下書き2人";
}

void TestRemarkNote::texts()
{
    QFETCH(int, length);
    QFETCH(bool, used);
    QFETCH(int, drafts);
    QFETCH(QString, corner);
    QFETCH(QString, description);
    QCOMPARE(QString::fromStdU16String(RemarkNote::CornerText(length, used, drafts)), corner);
    QCOMPARE(QString::fromStdU16String(RemarkNote::Description(length, used, drafts)), description);
}

QTEST_GUILESS_MAIN(TestRemarkNote)
#include "TestRemarkNote.moc"
