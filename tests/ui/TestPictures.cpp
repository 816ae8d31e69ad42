// The pictures are drawn in code; these tests render them at the native size
// and at twice that size and check the colours that make up each style.
#include "pictures/Pictures.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using tavik::Pictures;

namespace {

enum class Bar
{
    Dark,
    Blue,
    Pink,
    Grey,
};

struct Row
{
    int picture;
    const char16_t *text;
    Bar bar;
};

// Every picture the program uses.
constexpr Row kRows[] = {
    {130, u"性格・人物に関する項目", Bar::Pink},
    {131, u"学習・成績に関する項目", Bar::Pink},
    {132, u"その他の項目", Bar::Pink},
    {134, u"学年", Bar::Blue},
    {135, u"英語", Bar::Dark},
    {136, u"国語", Bar::Dark},
    {137, u"社会", Bar::Dark},
    {138, u"数学", Bar::Dark},
    {139, u"理科", Bar::Dark},
    {141, u"受験生向けのアドバイス", Bar::Dark},
    {142, u"生活についての文例", Bar::Dark},
    {143, u"学習についての文例", Bar::Dark},
    {149, u"このソフトの使い方", Bar::Grey},
    {154, u"指導要録・調査書所見文例", Bar::Dark},
};

int Spread(QRgb c)
{
    return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
}

int Brightest(QRgb c)
{
    return std::max({qRed(c), qGreen(c), qBlue(c)});
}

bool IsDarkGrey(QRgb c)
{
    return Brightest(c) <= 0x80 && Spread(c) <= 0x10;
}

bool IsBlue(QRgb c)
{
    return qBlue(c) >= 0x80 && qBlue(c) >= qRed(c) + 0x40 && qBlue(c) >= qGreen(c) + 0x10;
}

bool IsPalePink(QRgb c)
{
    return qRed(c) >= 0xe8 && qGreen(c) >= 0xb0 && qBlue(c) > qGreen(c) && qRed(c) >= qBlue(c);
}

bool IsMidGrey(QRgb c)
{
    return Brightest(c) >= 0x70 && Brightest(c) <= 0xd0 && Spread(c) <= 0x10;
}

bool IsWhite(QRgb c)
{
    return std::min({qRed(c), qGreen(c), qBlue(c)}) >= 0xe0;
}

bool IsBarColour(Bar bar, QRgb c)
{
    switch (bar) {
    case Bar::Dark:
        return IsDarkGrey(c);
    case Bar::Blue:
        return IsBlue(c);
    case Bar::Pink:
        return IsPalePink(c);
    case Bar::Grey:
        return IsMidGrey(c);
    }
    return false;
}

// The words are white on the dark, blue and grey bars, dark grey on the pink.
bool IsTextColour(Bar bar, QRgb c)
{
    return bar == Bar::Pink ? Brightest(c) <= 0x60 && Spread(c) <= 0x10 : IsWhite(c);
}

QImage Render(int picture, const QRectF &rect, QSize imageSize)
{
    QImage image(imageSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Pictures::Paint(painter, picture, rect);
    return image;
}

int Count(const QImage &image, const QRect &area, auto predicate)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += predicate(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// The smallest rectangle holding every pixel of `area` that fits `predicate`.
QRect Bounds(const QImage &image, const QRect &area, auto predicate)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (predicate(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool HasButton(Bar bar)
{
    return bar == Bar::Dark || bar == Bar::Blue;
}

// Where the words are: right of the round button, if there is one.
QRect WordsArea(const QRect &rect, Bar bar)
{
    return rect.adjusted(HasButton(bar) ? rect.height() : 0, 0, 0, 0);
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void describesEachPicture_data();
    void describesEachPicture();
    void drawsInItsStyle_data();
    void drawsInItsStyle();
    void scalesEvenly_data();
    void scalesEvenly();
    void iconHasEverySize_data();
    void iconHasEverySize();
};

void TestPictures::describesEachPicture_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    for (const Row &row : kRows) {
        const QSize size = row.picture == 149 ? QSize(137, 23) : QSize(274, 25);
        QTest::addRow("%d", row.picture) << row.picture << QString::fromUtf16(row.text) << size;
    }
    // Numbers that are dialogs, the icon or nothing at all are no pictures.
    for (const int number : {0, -1, 128, 133, 140, 150, 155})
        QTest::addRow("not a picture %d", number) << number << QString() << QSize();
}

void TestPictures::describesEachPicture()
{
    QFETCH(int, picture);
    QFETCH(QString, text);
    QFETCH(QSize, size);

    QCOMPARE(Pictures::Text(picture), text);
    QCOMPARE(Pictures::NativeSize(picture), size);
    if (size.isEmpty()) {
        const QImage image = Render(picture, QRectF(0, 0, 274, 25), QSize(274, 25));
        QCOMPARE(Count(image, image.rect(), [](QRgb c) { return qAlpha(c) != 0; }), 0);
    }
}

void TestPictures::drawsInItsStyle_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bar");
    for (const Row &row : kRows) {
        const QSize native = Pictures::NativeSize(row.picture);
        const int bar = static_cast<int>(row.bar);
        QTest::addRow("%d at 1x", row.picture) << row.picture << native << bar;
        QTest::addRow("%d at 2x", row.picture) << row.picture << native * 2 << bar;
        // A narrower place than the picture's own: the words shrink to fit.
        QTest::addRow("%d squeezed", row.picture)
            << row.picture << QSize(native.width() / 2, native.height()) << bar;
    }
}

void TestPictures::drawsInItsStyle()
{
    QFETCH(int, picture);
    QFETCH(QSize, size);
    QFETCH(int, bar);
    const Bar style = static_cast<Bar>(bar);
    const int scale = size.height() / Pictures::NativeSize(picture).height();

    // Drawn away from the corner of a larger image: nothing may fall outside.
    const int margin = 3;
    const QRect rect(QPoint(margin, margin), size);
    const QImage image = Render(picture, rect, rect.size() + QSize(2 * margin, 2 * margin));
    const auto opaque = [](QRgb c) { return qAlpha(c) == 255; };
    QCOMPARE(Count(image, image.rect(), opaque), Count(image, rect, opaque));
    QVERIFY2(Count(image, rect, opaque) >= rect.width() * rect.height() * 97 / 100,
             "the picture is not filled");

    // The bar itself, at the right end where no words are.
    const QRgb end = image.pixel(rect.right() - 3 * scale, rect.center().y());
    QVERIFY2(IsBarColour(style, end), qPrintable(QColor(end).name()));

    // The glossy round blue button at the left end, on every bar but the pink
    // headings and the manual button.
    const int h = rect.height();
    const int blue = Count(image, QRect(rect.topLeft(), QSize(h, h)), IsBlue);
    if (HasButton(style))
        QVERIFY2(blue >= h * h / 5, qPrintable(QString::number(blue)));
    else
        QCOMPARE(blue, 0);

    // The words: plenty of pixels in the text colour, all inside the bar.
    const auto isText = [style](QRgb c) { return IsTextColour(style, c); };
    const QRect words = WordsArea(rect, style);
    QVERIFY(Count(image, words, isText) >= 40 * scale * scale);
    QVERIFY2(rect.adjusted(scale, scale, -2 * scale, -scale).contains(Bounds(image, words, isText)),
             "the words touch the edge of the bar");
}

void TestPictures::scalesEvenly_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("bar");
    for (const Row &row : kRows)
        QTest::addRow("%d", row.picture) << row.picture << static_cast<int>(row.bar);
}

// Twice the size is the same picture, only finer. Hinting moves the strokes
// of the words at the native size, so they are compared by their extent.
void TestPictures::scalesEvenly()
{
    QFETCH(int, picture);
    QFETCH(int, bar);
    const Bar style = static_cast<Bar>(bar);
    const QSize native = Pictures::NativeSize(picture);
    const QImage one = Render(picture, QRectF(QPointF(0, 0), native), native);
    const QImage two = Render(picture, QRectF(QPointF(0, 0), native * 2), native * 2);

    // The left end (button or bullet) and the right end, in blocks of 4 x 4.
    const QSize blocks = native / 4;
    const QImage a = one.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b = two.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < blocks.height(); ++y)
        for (const int x : {0, 1, 2, 3, 4, blocks.width() - 2, blocks.width() - 1}) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int worst =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
            QVERIFY2(worst <= 24, qPrintable(QStringLiteral("block %1, %2").arg(x).arg(y)));
        }

    const auto isText = [style](QRgb c) { return IsTextColour(style, c); };
    const QRectF small = Bounds(one, WordsArea(one.rect(), style), isText);
    const QRectF large = Bounds(two, WordsArea(two.rect(), style), isText);
    const QRectF halved(large.topLeft() / 2, large.size() / 2);
    QVERIFY(std::abs(halved.left() - small.left()) <= 2);
    QVERIFY(std::abs(halved.top() - small.top()) <= 2);
    QVERIFY(std::abs(halved.width() - small.width()) <= small.width() / 10 + 3);
    QVERIFY(std::abs(halved.height() - small.height()) <= 3);
}

void TestPictures::iconHasEverySize_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%d px", size) << size;
}

void TestPictures::iconHasEverySize()
{
    QFETCH(int, size);
    const QIcon icon = Pictures::AppIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));

    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    const int area = size * size;
    // A blue tile, mostly opaque, bearing a white sheet.
    QVERIFY(Count(image, image.rect(), [](QRgb c) { return qAlpha(c) == 255; }) >= area * 8 / 10);
    QVERIFY(Count(image, image.rect(), IsBlue) >= area / 4);
    QVERIFY(Count(image, image.rect(), [](QRgb c) { return qAlpha(c) == 255 && IsWhite(c); }) >=
            area / 8);
}

QTEST_MAIN(TestPictures)
#include "TestPictures.moc"
