// The length filter keeps what the notes under the boxes call short
// enough: the limit itself is in, one character more is out, and a
// character outside the Basic Multilingual Plane counts once.
#include "core/LengthFilter.h"

#include <QtTest>

using namespace tavik;

namespace {

constexpr std::u16string_view kCode = u"0000000000000000";

// Texts of exactly `length` characters.
const std::u16string k60(60, u'あ');
const std::u16string k61(61, u'い');
// 59 characters and one of two UTF-16 units: 60 characters, 61 units.
const std::u16string k60Wide = std::u16string(59, u'う') + u"\U00020BB7";
const std::u16string k80(80, u'え');
const std::u16string k200(200, u'お');
const std::u16string k201(201, u'か');

const CatalogueEntry kCatalogue[] = {
    {k61, kCode}, {k60, kCode}, {k201, kCode}, {k60Wide, kCode}, {k80, kCode}, {k200, kCode},
};

} // namespace

class TestLengthFilter : public QObject
{
    Q_OBJECT

private slots:
    void keep_data();
    void keep();
};

void TestLengthFilter::keep_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QList<int>>("kept");
    QTest::newRow("すべて") << 0 << "すべて" << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("60字以内") << 1 << "60字以内" << QList<int>{1, 3};
    QTest::newRow("80字以内") << 2 << "80字以内" << QList<int>{0, 1, 3, 4};
    QTest::newRow("150字以内") << 5 << "150字以内" << QList<int>{0, 1, 3, 4};
    QTest::newRow("200字以内") << 6 << "200字以内" << QList<int>{0, 1, 3, 4, 5};
}

void TestLengthFilter::keep()
{
    QFETCH(int, choice);
    QFETCH(QString, caption);
    QFETCH(QList<int>, kept);
    QCOMPARE(QString::fromStdU16String(LengthFilter::Caption(choice)), caption);
    MatchList list;
    for (const CatalogueEntry &entry : kCatalogue)
        list.Append(entry);
    LengthFilter::Keep(list, choice);
    QList<int> got;
    for (int i = 0; i < list.Count(); ++i)
        got << static_cast<int>(&list.Entry(i) - kCatalogue);
    QCOMPARE(got, kept);
}

QTEST_GUILESS_MAIN(TestLengthFilter)
#include "TestLengthFilter.moc"
