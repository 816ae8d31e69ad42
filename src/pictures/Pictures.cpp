#include "pictures/Pictures.h"

#include "framework/Fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QIconEngine>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace tavik {

namespace {

enum class Style
{
    SubjectBar,   // dark grey shading to black, round blue button
    TitleBar,     // black shading to grey from left to right, round blue button
    BlueBar,      // the grade heading: blue, round blue button
    PinkBand,     // pale pink band with dark grey words
    ManualButton, // grey button-like bar with white words
};

struct PictureInfo
{
    int picture;
    Style style;
    const char16_t *text;
};

constexpr std::array kPictures{
    PictureInfo{130, Style::PinkBand, u"性格・人物に関する項目"},
    PictureInfo{131, Style::PinkBand, u"学習・成績に関する項目"},
    PictureInfo{132, Style::PinkBand, u"その他の項目"},
    PictureInfo{134, Style::BlueBar, u"学年"},
    PictureInfo{135, Style::SubjectBar, u"英語"},
    PictureInfo{136, Style::SubjectBar, u"国語"},
    PictureInfo{137, Style::SubjectBar, u"社会"},
    PictureInfo{138, Style::SubjectBar, u"数学"},
    PictureInfo{139, Style::SubjectBar, u"理科"},
    PictureInfo{141, Style::SubjectBar, u"受験生向けのアドバイス"},
    PictureInfo{142, Style::SubjectBar, u"生活についての文例"},
    PictureInfo{143, Style::SubjectBar, u"学習についての文例"},
    PictureInfo{149, Style::ManualButton, u"このソフトの使い方"},
    PictureInfo{154, Style::TitleBar, u"指導要録・調査書所見文例"},
};

const PictureInfo *Find(int picture)
{
    const auto it = std::find_if(kPictures.begin(), kPictures.end(),
                                 [picture](const PictureInfo &p) { return p.picture == picture; });
    return it == kPictures.end() ? nullptr : &*it;
}

constexpr QSize kBarSize(274, 25);
constexpr QSize kManualSize(137, 23);
constexpr std::array kIconSizes{16, 24, 32, 48, 64, 128, 256};

// The layout is measured in units of 1/25 of the bar height (1/23 for the
// manual button), so one unit is one pixel at the native size.
constexpr qreal kBarUnits = 25;
constexpr qreal kManualUnits = 23;
constexpr qreal kButtonLeft = 3.5;   // from the left end to the round button
constexpr qreal kButtonRadius = 9.5; // the round button
constexpr qreal kCaptionGap = 6;     // from the button to the caption
constexpr qreal kMarkerRadius = 4.5; // the pink bullet of the pale headings
constexpr qreal kTextHeight = 0.52;  // caption pixel size over bar height
constexpr int kSmallestText = 6;     // pixel size at which shrinking stops
constexpr qreal kCornerRadius = 3;   // the manual button's corners

struct BarColours
{
    QRgb top;
    QRgb middle;
    QRgb bottom;
    QRgb edge; // the lighter top edge
};

constexpr BarColours kDarkBar{0xff606060, 0xff2c2c2c, 0xff020202, 0xff9c9c9c};
constexpr BarColours kBlueBar{0xff69a4ec, 0xff2f70c8, 0xff0f3c86, 0xffb4d3f7};
constexpr BarColours kPinkBand{0xfffff4f7, 0xfffadbe4, 0xfff3c2d0, 0xffffffff};
constexpr BarColours kManualBar{0xffb2b2b2, 0xff979797, 0xff7e7e7e, 0xffd6d6d6};
constexpr QRgb kTitleLeft = 0xff000000;
constexpr QRgb kTitleRight = 0xff6e6e6e;
constexpr QRgb kTitleEdge = 0xff8e8e8e;
constexpr QRgb kPinkUnderline = 0xffe3a3b6;
constexpr QRgb kManualBorder = 0xff5c5c5c;
constexpr QRgb kWhiteText = 0xffffffff;
constexpr QRgb kDarkGreyText = 0xff3a3a3a;
constexpr QRgb kTextShadow = 0xa0000000;
constexpr QRgb kManualTextShadow = 0xff404040;
constexpr QRgb kPinkTextShadow = 0xa0ffffff;

QColor Colour(QRgb rgba)
{
    return QColor::fromRgba(rgba);
}

QStringList CaptionFamilies()
{
    static const QStringList families = Fonts::Installed(Fonts::DialogFamilies());
    return families;
}

// An installed caption family holds every character of the captions, so the
// search through the system's fallback fonts, which Qt otherwise prepares
// for every size a caption is tried in, is skipped. With none installed the
// captions keep the fallbacks.
QFont::StyleStrategy CaptionStrategy()
{
    static const bool installed = Fonts::IsInstalled(CaptionFamilies().first());
    return installed ? QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging)
                     : QFont::PreferAntialias;
}

QFont CaptionFont(int pixelSize)
{
    QFont font;
    font.setFamilies(CaptionFamilies());
    font.setBold(true);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(CaptionStrategy());
    return font;
}

struct CaptionStyle
{
    QColor colour;
    QColor shadow; // drawn one unit down and to the right
    Qt::Alignment horizontal;
};

// Draws `text` in `area` at a size set by the height of the whole picture,
// vertically centred on the ink of a full-height kanji so that every caption
// sits on the same line, and shrunk until it fits.
void PaintCaption(QPainter &painter, const QRectF &area, qreal pictureHeight, qreal unit,
                  const QString &text, const CaptionStyle &style)
{
    int pixelSize = std::max(kSmallestText, qRound(pictureHeight * kTextHeight));
    // Measured in the font as the painter draws it (it takes its hinting from
    // the device), so that one font engine serves to measure and to draw.
    painter.setFont(CaptionFont(pixelSize));
    while (pixelSize > kSmallestText &&
           QFontMetricsF(painter.font()).horizontalAdvance(text) > area.width())
        painter.setFont(CaptionFont(--pixelSize));
    const QRectF ink = QFontMetricsF(painter.font()).tightBoundingRect(QStringLiteral("国"));
    // A centred caption is placed by its width as drawn.
    const qreal x =
        style.horizontal == Qt::AlignHCenter
            ? area.center().x() - QFontMetricsF(painter.font()).horizontalAdvance(text) / 2
            : area.left();
    const QPointF baseline(std::round(x), std::round(area.center().y() - ink.center().y()));

    painter.setPen(style.shadow);
    painter.drawText(baseline + QPointF(unit, unit), text);
    painter.setPen(style.colour);
    painter.drawText(baseline, text);
}

void FillShadedBar(QPainter &painter, const QRectF &rect, const BarColours &colours, qreal unit)
{
    QLinearGradient shade(rect.topLeft(), rect.bottomLeft());
    shade.setColorAt(0, Colour(colours.top));
    shade.setColorAt(0.5, Colour(colours.middle));
    shade.setColorAt(1, Colour(colours.bottom));
    painter.fillRect(rect, shade);
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), unit), Colour(colours.edge));
}

// The page title shades from black at the left to grey at the right, with a
// soft sheen from top to bottom over it.
void FillTitleBar(QPainter &painter, const QRectF &rect, qreal unit)
{
    QLinearGradient across(rect.topLeft(), rect.topRight());
    across.setColorAt(0, Colour(kTitleLeft));
    across.setColorAt(0.35, Colour(kTitleLeft));
    across.setColorAt(1, Colour(kTitleRight));
    painter.fillRect(rect, across);

    QLinearGradient sheen(rect.topLeft(), rect.bottomLeft());
    sheen.setColorAt(0, QColor(255, 255, 255, 60));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 10));
    sheen.setColorAt(0.51, QColor(0, 0, 0, 0));
    sheen.setColorAt(1, QColor(0, 0, 0, 70));
    painter.fillRect(rect, sheen);
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), unit), Colour(kTitleEdge));
}

// The glossy round blue button with a white downward arrow.
void PaintRoundButton(QPainter &painter, QPointF centre, qreal radius, qreal unit)
{
    painter.setPen(Qt::NoPen);

    QLinearGradient rim(centre.x(), centre.y() - radius, centre.x(), centre.y() + radius);
    rim.setColorAt(0, QColor(0xd6, 0xe8, 0xff));
    rim.setColorAt(1, QColor(0x08, 0x24, 0x58));
    painter.setBrush(rim);
    painter.drawEllipse(centre, radius, radius);

    const qreal inner = radius - unit;
    QRadialGradient body(centre + QPointF(0, inner * 0.55), inner * 1.25);
    body.setColorAt(0, QColor(0x7c, 0xd0, 0xff));
    body.setColorAt(0.45, QColor(0x2b, 0x86, 0xe6));
    body.setColorAt(1, QColor(0x0a, 0x36, 0x8c));
    painter.setBrush(body);
    painter.drawEllipse(centre, inner, inner);

    const QRectF gloss(centre.x() - inner * 0.74, centre.y() - inner * 0.93, inner * 1.48,
                       inner * 0.92);
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 230));
    shine.setColorAt(1, QColor(255, 255, 255, 25));
    painter.setBrush(shine);
    painter.drawEllipse(gloss);

    const qreal half = inner * 0.5;
    const QPolygonF arrow({centre + QPointF(-half, -inner * 0.2),
                           centre + QPointF(half, -inner * 0.2), centre + QPointF(0, inner * 0.5)});
    painter.setPen(
        QPen(QColor(0x06, 0x2a, 0x66, 140), unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(arrow.translated(0, unit * 0.6));
    painter.setPen(
        QPen(Colour(kWhiteText), unit * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Colour(kWhiteText));
    painter.drawPolygon(arrow);
}

void PaintDarkOrBlueBar(QPainter &painter, const PictureInfo &info, const QRectF &rect)
{
    const qreal unit = rect.height() / kBarUnits;
    if (info.style == Style::TitleBar)
        FillTitleBar(painter, rect, unit);
    else
        FillShadedBar(painter, rect, info.style == Style::BlueBar ? kBlueBar : kDarkBar, unit);

    const qreal radius = kButtonRadius * unit;
    const QPointF centre(rect.left() + kButtonLeft * unit + radius, rect.center().y() + unit / 2);
    PaintRoundButton(painter, centre, radius, unit);

    const qreal left = centre.x() + radius + kCaptionGap * unit;
    const QRectF area(left, rect.top() + unit, rect.right() - left - kCaptionGap * unit,
                      rect.height() - unit);
    PaintCaption(painter, area, rect.height(), unit, QString::fromUtf16(info.text),
                 {Colour(kWhiteText), Colour(kTextShadow), Qt::AlignLeft});
}

void PaintPinkBand(QPainter &painter, const PictureInfo &info, const QRectF &rect)
{
    const qreal unit = rect.height() / kBarUnits;
    FillShadedBar(painter, rect, kPinkBand, unit);
    painter.fillRect(QRectF(rect.left(), rect.bottom() - unit, rect.width(), unit),
                     Colour(kPinkUnderline));

    // A small glossy pink bullet in the place of the round button.
    const qreal radius = kMarkerRadius * unit;
    const QPointF centre(rect.left() + (kButtonLeft + kButtonRadius) * unit, rect.center().y());
    QRadialGradient bullet(centre - QPointF(radius * 0.35, radius * 0.45), radius * 1.4);
    bullet.setColorAt(0, QColor(0xff, 0xd6, 0xe2));
    bullet.setColorAt(0.5, QColor(0xeb, 0x7b, 0x9e));
    bullet.setColorAt(1, QColor(0xb8, 0x3e, 0x66));
    painter.setPen(Qt::NoPen);
    painter.setBrush(bullet);
    painter.drawEllipse(centre, radius, radius);

    const qreal left = rect.left() + (kButtonLeft + 2 * kButtonRadius + kCaptionGap) * unit;
    const QRectF area(left, rect.top() + unit, rect.right() - left - kCaptionGap * unit,
                      rect.height() - 2 * unit);
    PaintCaption(painter, area, rect.height(), unit, QString::fromUtf16(info.text),
                 {Colour(kDarkGreyText), Colour(kPinkTextShadow), Qt::AlignLeft});
}

void PaintManualButton(QPainter &painter, const PictureInfo &info, const QRectF &rect)
{
    const qreal unit = rect.height() / kManualUnits;
    const QRectF outline = rect.adjusted(unit / 2, unit / 2, -unit / 2, -unit / 2);
    const qreal corner = kCornerRadius * unit;

    QLinearGradient shade(rect.topLeft(), rect.bottomLeft());
    shade.setColorAt(0, Colour(kManualBar.top));
    shade.setColorAt(0.5, Colour(kManualBar.middle));
    shade.setColorAt(1, Colour(kManualBar.bottom));
    painter.setPen(QPen(Colour(kManualBorder), unit));
    painter.setBrush(shade);
    painter.drawRoundedRect(outline, corner, corner);

    // The lighter top edge, inside the border.
    const QRectF inside = outline.adjusted(unit, unit, -unit, -unit);
    painter.setPen(QPen(Colour(kManualBar.edge), unit, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(inside.left() + corner / 2, inside.top()),
                     QPointF(inside.right() - corner / 2, inside.top()));

    PaintCaption(painter, inside.adjusted(unit, unit, -unit, 0), rect.height(), unit,
                 QString::fromUtf16(info.text),
                 {Colour(kWhiteText), Colour(kManualTextShadow), Qt::AlignHCenter});
}

// The icon: a white sheet with ruled lines on a blue rounded tile, and a
// pencil from 24 pixels up. Edges fall on whole pixels so 16 px stays crisp.
void PaintPencil(QPainter &painter, qreal scale)
{
    // Along the local x axis, from the eraser to the lead; half a unit wide.
    const QPolygonF outline({{-5.6, -1.1}, {2.1, -1.1}, {4.4, 0}, {2.1, 1.1}, {-5.6, 1.1}});
    painter.save();
    painter.scale(scale, scale); // a 16 x 16 design grid
    painter.translate(9.6, 9.4);
    painter.setPen(Qt::NoPen);
    painter.save();
    painter.translate(0.3, 0.5);
    painter.rotate(135); // the lead points down to the left, as in writing
    painter.setBrush(QColor(0, 0, 0, 55));
    painter.drawPolygon(outline); // shadow
    painter.restore();
    painter.rotate(135);
    painter.setBrush(QColor(0xf6, 0xb9, 0x3b));
    painter.drawRect(QRectF(-3.5, -1.1, 5.6, 2.2)); // body
    painter.setBrush(QColor(0xd9, 0x8a, 0x12));
    painter.drawRect(QRectF(-3.5, -1.1, 5.6, 0.75)); // shaded side
    painter.setBrush(QColor(0xc8, 0xcc, 0xd4));
    painter.drawRect(QRectF(-4.5, -1.1, 1.0, 2.2)); // ferrule
    painter.setBrush(QColor(0xf0, 0x8a, 0xa0));
    painter.drawRoundedRect(QRectF(-5.6, -1.1, 1.2, 2.2), 0.5, 0.5); // eraser
    painter.setBrush(QColor(0xf3, 0xda, 0xb0));
    painter.drawPolygon(QPolygonF({{2.1, -1.1}, {2.1, 1.1}, {4.4, 0}})); // wood
    painter.setBrush(QColor(0x33, 0x33, 0x33));
    painter.drawPolygon(QPolygonF({{3.6, -0.38}, {3.6, 0.38}, {4.4, 0}})); // lead
    painter.restore();
}

QImage IconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = size / 16.0;
    const auto grid = [scale](qreal v) { return std::round(v * scale); };

    const qreal margin = std::floor(size / 32.0);
    const QRectF tile(margin, margin, size - 2 * margin, size - 2 * margin);
    QLinearGradient blue(tile.topLeft(), tile.bottomLeft());
    blue.setColorAt(0, QColor(0x4f, 0x98, 0xec));
    blue.setColorAt(1, QColor(0x17, 0x4f, 0xab));
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    painter.drawRoundedRect(tile, tile.width() * 0.19, tile.width() * 0.19);

    const QRectF sheet(QPointF(grid(3.5), grid(2.5)), QPointF(grid(11.5), grid(13.5)));
    const qreal fold = grid(2.5);
    const QPolygonF paper({sheet.topLeft(), sheet.topRight() - QPointF(fold, 0),
                           sheet.topRight() + QPointF(0, fold), sheet.bottomRight(),
                           sheet.bottomLeft()});
    if (size >= 32) {
        painter.setBrush(QColor(0, 0, 0, 45));
        painter.drawPolygon(paper.translated(grid(0.3), grid(0.4)));
    }
    painter.setBrush(Qt::white);
    painter.drawPolygon(paper);
    painter.setBrush(QColor(0xbf, 0xd4, 0xee));
    painter.drawPolygon(
        QPolygonF({sheet.topRight() - QPointF(fold, 0), sheet.topRight() + QPointF(-fold, fold),
                   sheet.topRight() + QPointF(0, fold)}));

    const qreal line = std::max<qreal>(1, grid(0.6));
    painter.setBrush(QColor(0x7d, 0xa2, 0xd6));
    const std::array lengths{5.0, 6.0, 6.0, 3.5};
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const qreal y = grid(5.5 + 2.0 * static_cast<qreal>(i));
        painter.drawRect(QRectF(sheet.left() + grid(1), y, grid(lengths[i]), line));
    }
    if (size >= 24)
        PaintPencil(painter, scale);
    return image;
}

QIcon DrawnIcon()
{
    QIcon icon;
    for (const int size : kIconSizes)
        icon.addPixmap(QPixmap::fromImage(IconImage(size)));
    return icon;
}

// Draws the icon when it is first asked for: its seven images take several
// milliseconds (the large ones start painting threads), and a window off
// screen never needs them. Every question goes to the drawn icon with the
// size and scale that the outer icon passed on.
class LazyIconEngine : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Drawn().pixmap(size, 1.0, mode, state);
    }
    // `size` is already multiplied by `scale`, which the drawn icon does again.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return Drawn().pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Drawn().availableSizes(mode, state);
    }
    QIconEngine *clone() const override { return new LazyIconEngine(*this); }

private:
    const QIcon &Drawn()
    {
        if (m_drawn.isNull())
            m_drawn = DrawnIcon();
        return m_drawn;
    }

    QIcon m_drawn;
};

// The keyword field's clear button: a grey disc with a white cross, drawn
// at whatever size is asked for and only when the button first shows.
class ClearIconEngine : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal side = std::min(rect.width(), rect.height());
        const QRectF disc(QPointF(rect.center()) - QPointF(side / 2 - 0.5, side / 2 - 0.5),
                          QSizeF(side - 1, side - 1));
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(mode == QIcon::Disabled ? QColor(0xb4, 0xb4, 0xb4)
                          : mode == QIcon::Active ? QColor(0x22, 0x22, 0x22)
                                                  : QColor(0x48, 0x48, 0x48));
        painter->drawEllipse(disc);
        const qreal arm = side * 0.2;
        painter->setPen(
            QPen(Qt::white, std::max<qreal>(1.5, side / 7), Qt::SolidLine, Qt::RoundCap));
        painter->drawLine(disc.center() + QPointF(-arm, -arm), disc.center() + QPointF(arm, arm));
        painter->drawLine(disc.center() + QPointF(-arm, arm), disc.center() + QPointF(arm, -arm));
        painter->restore();
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }
    QIconEngine *clone() const override { return new ClearIconEngine(*this); }
};

} // namespace

QSize Pictures::NativeSize(int picture)
{
    const PictureInfo *info = Find(picture);
    if (!info)
        return {};
    return info->style == Style::ManualButton ? kManualSize : kBarSize;
}

QString Pictures::Text(int picture)
{
    const PictureInfo *info = Find(picture);
    return info ? QString::fromUtf16(info->text) : QString();
}

void Pictures::Paint(QPainter &painter, int picture, const QRectF &rect)
{
    const PictureInfo *info = Find(picture);
    if (!info || rect.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setClipRect(rect, Qt::IntersectClip);
    switch (info->style) {
    case Style::SubjectBar:
    case Style::TitleBar:
    case Style::BlueBar:
        PaintDarkOrBlueBar(painter, *info, rect);
        break;
    case Style::PinkBand:
        PaintPinkBand(painter, *info, rect);
        break;
    case Style::ManualButton:
        PaintManualButton(painter, *info, rect);
        break;
    }
    painter.restore();
}

QIcon Pictures::AppIcon()
{
    return QIcon(new LazyIconEngine);
}

QIcon Pictures::ClearIcon()
{
    return QIcon(new ClearIconEngine);
}

} // namespace tavik
