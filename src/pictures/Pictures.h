// The program's pictures: headings, subject buttons, the manual button and
// the application icon. They are drawn with QPainter rather than loaded from
// bitmaps, so they stay sharp at every display scale.
#pragma once

#include <QIcon>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace tavik {

class Pictures
{
public:
    // Picture numbers:
    //   134 the blue "学年" heading;
    //   135 英語, 136 国語, 137 社会, 138 数学, 139 理科 (subject buttons);
    //   141 受験生向けのアドバイス, 142 生活についての文例, 143 学習についての文例
    //       (dark headings);
    //   154 指導要録・調査書所見文例 (dark page title);
    //   130 性格・人物に関する項目, 131 学習・成績に関する項目, 132 その他の項目
    //       (pale pink headings with dark grey text);
    //   149 the grey manual button "このソフトの使い方".

    // 274 x 25 for all but 149 (137 x 23); empty for unknown.
    static QSize NativeSize(int picture);
    // The words on the picture (also its accessible name).
    static QString Text(int picture);
    // Draws the picture scaled into rect.
    static void Paint(QPainter &painter, int picture, const QRectF &rect);
    // Icon 128: square images 16, 24, 32, 48, 64, 128, 256.
    static QIcon AppIcon();
    // The keyword field's clear button, drawn at any size when first shown.
    static QIcon ClearIcon();
};

} // namespace tavik
